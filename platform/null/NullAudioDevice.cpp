/*
 * Keeps a table of voices by id instead of producing sound. Play adds a voice, the setters change
 * it in place through Find, and Update moves its position on by the elapsed seconds. A voice
 * counts as playing exactly while it is in the table, so stopping and running out both erase it,
 * and later calls with that id do nothing.
 */
#include "platform/null/NullAudioDevice.h"

#include <cmath>

#include "engine/core/Log.h"

namespace platform {

using engine::VoiceId;

VoiceId NullAudioDevice::Play(std::shared_ptr<const engine::AudioClip> clip,
                              const engine::PlayParams& p) {
  // Zero length must be refused here: Update takes a looping position modulo the length, and fmod
  // by zero gives NaN.
  if (!clip || clip->FrameCount() == 0 || clip->Length() <= 0) {
    engine::Log::Warning("audio: ignoring play of " +
                         (clip ? "empty clip '" + clip->name + "'" : std::string("a null clip")));
    return engine::kNoVoice;
  }
  const engine::PlayParams params = engine::SanitiseParams(p);
  VoiceId id = _nextId++;
  // When the counter reaches the id that marks a refused play, it goes back to 1.
  if (_nextId == engine::kNoVoice) _nextId = 1;
  if (_keepPlays) {
    if (_plays.size() >= kMaxPlays)
      _plays.erase(_plays.begin(), _plays.begin() + static_cast<std::ptrdiff_t>(kMaxPlays / 2));
    // Recorded before the next step moves clip away and leaves it null.
    _plays.push_back({clip->name, params, _time});
  }
  _voices[id] = Voice{std::move(clip), params, 0.0, false};
  return id;
}

NullAudioDevice::Voice* NullAudioDevice::Find(VoiceId v) {
  auto it = _voices.find(v);
  return it == _voices.end() ? nullptr : &it->second;
}

const NullAudioDevice::Voice* NullAudioDevice::Find(VoiceId v) const {
  auto it = _voices.find(v);
  return it == _voices.end() ? nullptr : &it->second;
}

void NullAudioDevice::Stop(VoiceId v) { _voices.erase(v); }

void NullAudioDevice::Pause(VoiceId v) {
  if (Voice* voice = Find(v)) voice->paused = true;
}

void NullAudioDevice::Resume(VoiceId v) {
  if (Voice* voice = Find(v)) voice->paused = false;
}

void NullAudioDevice::SetVolume(VoiceId v, float volume) {
  if (Voice* voice = Find(v)) voice->params.volume = engine::SanitiseVolume(volume);
}

void NullAudioDevice::SetPitch(VoiceId v, float pitch) {
  if (Voice* voice = Find(v)) voice->params.pitch = engine::SanitisePitch(pitch);
}

void NullAudioDevice::SetLoop(VoiceId v, bool loop) {
  if (Voice* voice = Find(v)) voice->params.loop = loop;
}

bool NullAudioDevice::IsPlaying(VoiceId v) const { return Find(v) != nullptr; }

void NullAudioDevice::SetListener(glm::vec3 pos, glm::vec3 forward, glm::vec3 up) {
  _listenerPos = pos;
  _listenerForward = forward;
  _listenerUp = up;
}

void NullAudioDevice::Update(float realDeltaSeconds) {
  // One NaN added to _time would stay there for good.
  if (!std::isfinite(realDeltaSeconds) || realDeltaSeconds <= 0) return;
  _time += realDeltaSeconds;
  // Device time has already advanced: a global pause holds only the voices.
  if (_allPaused) return;
  for (auto it = _voices.begin(); it != _voices.end();) {
    Voice& voice = it->second;
    if (!voice.paused) {
      const double length = voice.clip->Length();
      // A 2 s clip at 1.9 s with pitch 1.5 and a 0.2 s step reaches 2.2 s: it is erased, or wraps
      // to 0.2 s when looping.
      voice.position += static_cast<double>(realDeltaSeconds) * voice.params.pitch;
      if (voice.position >= length) {
        if (!voice.params.loop) {
          it = _voices.erase(it);
          continue;
        }
        // Kept inside the clip so turning the loop off later ends at the next pass's end.
        voice.position = std::fmod(voice.position, length);
      }
    }
    ++it;
  }
}

void NullAudioDevice::PauseAll(bool paused) { _allPaused = paused; }

std::optional<engine::PlayParams> NullAudioDevice::VoiceParams(VoiceId v) const {
  const Voice* voice = Find(v);
  if (!voice) return std::nullopt;
  return voice->params;
}

std::size_t NullAudioDevice::LoopingVoiceCount() const {
  std::size_t n = 0;
  for (const auto& [id, voice] : _voices) n += voice.params.loop ? 1 : 0;
  return n;
}

bool NullAudioDevice::IsPaused(VoiceId v) const {
  const Voice* voice = Find(v);
  // An ended voice is not paused, even during a global pause.
  return voice && (voice->paused || _allPaused);
}

}  // namespace platform
