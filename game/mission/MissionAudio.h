#pragma once
// Clips and the one-shot rule the missions share: a clip sounds only when the player, the clip,
// the audio manager and its sound switch are all there and on.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace game {

class AudioPlayer;

namespace mission {

using Clip = std::shared_ptr<const engine::AudioClip>;

// A clip resource ("Sounds/start"); null for an empty path, null and a warning when missing.
Clip LoadClip(const std::string& path);
// A clip loaded from its path on first use, and again only when the path changes.
class ClipSlot {
 public:
  const Clip& Get(const std::string& path) {
    if (!_loaded || path != _path) {
      _clip = LoadClip(path);
      _path = path;
      _loaded = true;
    }
    return _clip;
  }

 private:
  std::string _path;
  Clip _clip;
  bool _loaded = false;
};

// The audio manager exists and its sound switch is on.
bool SoundOn();
// Plays `clip` once on `player` under the rule above.
void PlayOnce(AudioPlayer* player, const Clip& clip);

}  // namespace mission
}  // namespace game
