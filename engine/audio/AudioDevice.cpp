/*
 * Holds the process-wide pointer to the current audio device and the limits on playback values.
 * Current falls back to a silent device while the pointer is null, so callers always get a usable
 * reference. The sanitising functions don't touch that pointer; they turn a caller's numbers into
 * finite, bounded ones.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Stands in until the app installs a real device, so early or headless code never needs a check.
class SilentAudioDevice final : public AudioDevice {
 public:
  VoiceId Play(std::shared_ptr<const AudioClip>, const PlayParams&) override { return kNoVoice; }
  void Stop(VoiceId) override {}
  void Pause(VoiceId) override {}
  void Resume(VoiceId) override {}
  void SetVolume(VoiceId, float) override {}
  void SetPitch(VoiceId, float) override {}
  void SetLoop(VoiceId, bool) override {}
  bool IsPlaying(VoiceId) const override { return false; }
  void SetListener(glm::vec3, glm::vec3, glm::vec3) override {}
  void Update(float) override {}
  void PauseAll(bool) override {}
};

SilentAudioDevice& Silent() {
  static SilentAudioDevice device;
  return device;
}

// Returned by reference so SetCurrent can assign through it. The device isn't owned: it must
// outlive its installation.
AudioDevice*& Installed() {
  static AudioDevice* device = nullptr;
  return device;
}

constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 16.0f;
constexpr float kMaxVolume = 16.0f;

}  // namespace

AudioDevice& AudioDevice::Current() {
  AudioDevice* device = Installed();
  return device ? *device : Silent();
}

void AudioDevice::SetCurrent(AudioDevice* device) { Installed() = device; }

float SanitiseVolume(float volume) {
  // Checked first because clamp would let NaN through. Infinity therefore becomes 1, not
  // kMaxVolume.
  if (!std::isfinite(volume)) return 1.0f;
  return std::clamp(volume, 0.0f, kMaxVolume);
}

float SanitisePitch(float pitch) {
  if (!std::isfinite(pitch)) return 1.0f;
  return std::clamp(pitch, kMinPitch, kMaxPitch);
}

PlayParams SanitiseParams(const PlayParams& p) {
  PlayParams out = p;
  out.volume = SanitiseVolume(p.volume);
  out.pitch = SanitisePitch(p.pitch);
  if (!std::isfinite(p.position.x) || !std::isfinite(p.position.y) ||
      !std::isfinite(p.position.z)) {
    out.position = glm::vec3(0);
  }
  out.minDistance = std::isfinite(p.minDistance) && p.minDistance > 0 ? p.minDistance : 1.0f;
  // Compares with the corrected minimum: minDistance 600 with a non-finite maximum gives 600, not
  // 500.
  out.maxDistance = std::isfinite(p.maxDistance) ? std::max(p.maxDistance, out.minDistance)
                                                 : std::max(500.0f, out.minDistance);
  return out;
}

}  // namespace engine
