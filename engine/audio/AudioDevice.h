#pragma once
// The one sound output of a run. The app picks the back end (OpenAL, or the silent null device
// for headless runs and tests) and installs it with SetCurrent; game code only talks to this.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

using VoiceId = std::uint32_t;  // 0 = none
constexpr VoiceId kNoVoice = 0;

struct PlayParams {
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool spatial = false;  // positioned in the world; otherwise played flat at the listener
  glm::vec3 position{0};
  float minDistance = 1;
  float maxDistance = 500;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Starts a voice. Returns kNoVoice when nothing can play (no clip, empty clip, no free voice).
  virtual VoiceId Play(std::shared_ptr<const AudioClip> clip, const PlayParams& p) = 0;
  virtual void Stop(VoiceId v) = 0;
  virtual void Pause(VoiceId v) = 0;
  virtual void Resume(VoiceId v) = 0;
  virtual void SetVolume(VoiceId v, float volume) = 0;
  virtual void SetPitch(VoiceId v, float pitch) = 0;
  virtual void SetLoop(VoiceId v, bool loop) = 0;
  // False once a non-looping clip ended or the voice was stopped; a paused voice still plays.
  virtual bool IsPlaying(VoiceId v) const = 0;
  virtual void SetListener(glm::vec3 pos, glm::vec3 forward, glm::vec3 up) = 0;
  // Once per frame: reclaims finished voices.
  virtual void Update(float realDeltaSeconds) = 0;
  // App focus lost / regained. Voices paused one by one stay paused after PauseAll(false).
  virtual void PauseAll(bool paused) = 0;

  // The installed device. Until SetCurrent this is a built-in silent device that accepts every
  // call and plays nothing; tests that want to read plays back install a
  // platform::NullAudioDevice. SetCurrent(nullptr) goes back to the silent one.
  static AudioDevice& Current();
  static void SetCurrent(AudioDevice* device);
};

// Values a device can hand to a back end without surprises: finite, volume >= 0, pitch in a
// range every back end accepts, distances ordered.
float SanitiseVolume(float volume);
float SanitisePitch(float pitch);
PlayParams SanitiseParams(const PlayParams& p);

}  // namespace engine
