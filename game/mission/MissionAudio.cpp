/*
 * Loads the missions' sound clips and plays them once, subject to the player's sound switch. Every
 * failure ends in a null clip or in silence, so callers need no error handling.
 */
#include "game/mission/MissionAudio.h"

#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "game/ui/AudioManager.h"
#include "game/ui/AudioPlayer.h"

namespace game::mission {

Clip LoadClip(const std::string& path) {
  if (path.empty()) return nullptr;
  auto item = engine::Resources::Locate(path, engine::ResourceKind::Clip);
  if (!item) {
    engine::Log::Warning("mission clip not found: " + path);
    return nullptr;
  }
  // A file that was located but cannot be loaded also gives null.
  if (auto loaded = engine::LoadWav(item->file))
    return std::make_shared<const engine::AudioClip>(std::move(*loaded));
  return nullptr;
}

bool SoundOn() {
  auto* am = AudioManager::Instance();
  return am && am->isSoundVolumeOn();
}

void PlayOnce(AudioPlayer* player, const Clip& clip) {
  if (!player || !clip || !SoundOn()) return;
  player->PlayOneShot(clip);
}

}  // namespace game::mission
