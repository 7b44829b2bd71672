#pragma once
// Sound through OpenAL: a fixed pool of sources, one cached buffer per clip, world-positioned
// voices attenuated by distance and flat voices played at the listener.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "platform/openal/OpenALBufferCache.h"

namespace platform {

class OpenALContext;

class OpenALAudioDevice final : public engine::AudioDevice {
 public:
  static constexpr std::size_t kMaxSources = 32;

  // nullptr (with a warning) when no output device can be opened; the app then falls back to
  // the null device.
  static std::unique_ptr<OpenALAudioDevice> Create();
  ~OpenALAudioDevice() override;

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

  std::size_t SourceCount() const { return _slots.size(); }
  std::size_t CachedBufferCount() const { return _buffers.Size(); }

 private:
  struct Slot {
    unsigned int source = 0;
    engine::VoiceId id = engine::kNoVoice;
    std::shared_ptr<const engine::AudioClip> clip;  // kept alive while its buffer is attached
    bool loop = false;
    bool paused = false;  // paused by Pause, as opposed to PauseAll
    std::uint64_t started = 0;
  };

  explicit OpenALAudioDevice(std::unique_ptr<OpenALContext> context);

  Slot* Find(engine::VoiceId v);
  const Slot* Find(engine::VoiceId v) const;
  Slot* FreeSlot();
  void Release(Slot& slot);
  bool Finished(const Slot& slot) const;

  // Declared first so it is destroyed last: buffers and sources need the context.
  std::unique_ptr<OpenALContext> _context;
  OpenALBufferCache _buffers;
  std::vector<Slot> _slots;
  engine::VoiceId _nextId = 1;
  std::uint64_t _playCount = 0;
  bool _allPaused = false;
};

}  // namespace platform
