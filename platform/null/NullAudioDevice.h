#pragma once
// A silent audio device for headless runs and tests. For a test it keeps the newest plays (at
// most kMaxPlays) to read back; the game's own silent runs, which last for hours, keep none. It
// simulates playback time: a voice plays until Update calls have advanced it through its clip
// (faster at a higher pitch); looping voices play until stopped. Voice ids count up from 1 in
// play order, so a test can name the voice of its n-th play.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace platform {

class NullAudioDevice final : public engine::AudioDevice {
 public:
  enum class PlayLog { Keep, Drop };
  explicit NullAudioDevice(PlayLog log = PlayLog::Keep) : _keepPlays(log == PlayLog::Keep) {}

  struct PlayRecord {
    std::string clip;
    engine::PlayParams params;
    double atTime;  // device time: the sum of Update deltas so far
  };

  engine::VoiceId Play(std::shared_ptr<const engine::AudioClip> clip,
                       const engine::PlayParams& p) override;
  void Stop(engine::VoiceId v) override;
  void Pause(engine::VoiceId v) override;
  void Resume(engine::VoiceId v) override;
  void SetVolume(engine::VoiceId v, float volume) override;
  void SetPitch(engine::VoiceId v, float pitch) override;
  void SetLoop(engine::VoiceId v, bool loop) override;
  bool IsPlaying(engine::VoiceId v) const override;
  void SetListener(glm::vec3 pos, glm::vec3 forward, glm::vec3 up) override;
  void Update(float realDeltaSeconds) override;
  void PauseAll(bool paused) override;

  static constexpr std::size_t kMaxPlays = 4096;
  // Oldest first; when full, the older half is dropped.
  const std::vector<PlayRecord>& Plays() const { return _plays; }
  void ClearPlays() { _plays.clear(); }

  // What a test may want to check beyond the plays themselves.
  std::optional<engine::PlayParams> VoiceParams(engine::VoiceId v) const;
  bool IsPaused(engine::VoiceId v) const;
  bool AllPaused() const { return _allPaused; }
  std::size_t ActiveVoiceCount() const { return _voices.size(); }
  // Voices that never end by themselves.
  std::size_t LoopingVoiceCount() const;
  double Time() const { return _time; }
  glm::vec3 ListenerPosition() const { return _listenerPos; }
  glm::vec3 ListenerForward() const { return _listenerForward; }
  glm::vec3 ListenerUp() const { return _listenerUp; }

 private:
  struct Voice {
    std::shared_ptr<const engine::AudioClip> clip;
    engine::PlayParams params;
    double position = 0;  // seconds into the clip
    bool paused = false;
  };

  Voice* Find(engine::VoiceId v);
  const Voice* Find(engine::VoiceId v) const;

  std::map<engine::VoiceId, Voice> _voices;
  std::vector<PlayRecord> _plays;
  bool _keepPlays;
  engine::VoiceId _nextId = 1;
  double _time = 0;
  bool _allPaused = false;
  glm::vec3 _listenerPos{0};
  glm::vec3 _listenerForward{0, 0, -1};
  glm::vec3 _listenerUp{0, 1, 0};
};

}  // namespace platform
