#pragma once
// A sound player on an object: one main voice (Play/Stop/Pause, optionally looping) plus any
// number of overlapping one-shots. Volume and mute apply to all of its voices at once.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace game {

class AudioPlayer : public engine::Component {
  NF_COMPONENT(AudioPlayer)
 public:
  void Read(engine::FieldReader& r) override;
  void Awake() override;
  void OnDestroy() override;

  const std::shared_ptr<const engine::AudioClip>& clip() const { return _clip; }
  void SetClip(std::shared_ptr<const engine::AudioClip> clip) { _clip = std::move(clip); }
  float volume() const { return _volume; }
  void SetVolume(float volume);
  bool mute() const { return _mute; }
  void SetMute(bool mute);
  bool loop() const { return _loop; }
  void SetLoop(bool loop);

  // Starts the clip from the beginning on the main voice.
  void Play();
  // Plays a clip once over whatever sounds already; volumeScale multiplies the volume.
  void PlayOneShot(std::shared_ptr<const engine::AudioClip> clip, float volumeScale = 1.0f);
  // Ends every voice of this player, one-shots included.
  void Stop();
  void Pause();
  void UnPause();
  // The main voice is sounding (not paused, not finished).
  bool isPlaying() const;

 private:
  float Effective(float scale = 1.0f) const { return _mute ? 0.0f : _volume * scale; }
  void ApplyVolume();
  void PruneOneShots();

  struct OneShot {
    engine::VoiceId voice;
    float scale;
  };

  std::shared_ptr<const engine::AudioClip> _clip;
  std::string _clipPath;  // content: a clip resource loaded on waking
  float _volume = 1.0f;
  bool _mute = false;
  bool _loop = false;
  bool _paused = false;
  engine::VoiceId _voice = engine::kNoVoice;
  std::vector<OneShot> _oneShots;
};

}  // namespace game
