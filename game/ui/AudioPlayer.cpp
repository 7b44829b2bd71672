/*
 * Plays clips on the current audio device and keeps the voice ids it gets back: one for the main
 * voice, and a list for one-shots, each with its own scale. Volume, mute and loop are stored first
 * and then passed on to live voices, so they also hold for later plays. Finished one-shots are not
 * noticed at once; they are dropped when the next one starts or the volume or mute changes.
 */
#include "game/ui/AudioPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "engine/res/FieldReader.h"
#include "engine/res/Resources.h"

namespace game {
namespace {
engine::AudioDevice& Device() { return engine::AudioDevice::Current(); }
}  // namespace

void AudioPlayer::Read(engine::FieldReader& r) {
  r.Get("clip", _clipPath);
  float v = _volume;
  if (r.Get("volume", v)) SetVolume(v);
  r.Get("mute", _mute);
  r.Get("loop", _loop);
}

void AudioPlayer::Awake() {
  // A clip given through SetClip before waking wins over the content path.
  if (_clipPath.empty() || _clip) return;
  auto item = engine::Resources::Locate(_clipPath, engine::ResourceKind::Clip);
  if (!item) {
    engine::Log::Warning("audio player '" + name() + "': clip not found: " + _clipPath);
    return;
  }
  if (auto loaded = engine::LoadWav(item->file))
    _clip = std::make_shared<const engine::AudioClip>(std::move(*loaded));
}

void AudioPlayer::OnDestroy() { Stop(); }

void AudioPlayer::SetVolume(float volume) {
  // Out-of-range values are clamped (1.5 becomes 1, -0.2 becomes 0); NaN and infinities give full
  // volume.
  _volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
  ApplyVolume();
}

void AudioPlayer::SetMute(bool mute) {
  _mute = mute;
  ApplyVolume();
}

void AudioPlayer::SetLoop(bool loop) {
  _loop = loop;
  if (_voice != engine::kNoVoice) Device().SetLoop(_voice, loop);
}

void AudioPlayer::ApplyVolume() {
  if (_voice != engine::kNoVoice) Device().SetVolume(_voice, Effective());
  PruneOneShots();
  for (auto& s : _oneShots) Device().SetVolume(s.voice, Effective(s.scale));
}

void AudioPlayer::PruneOneShots() {
  std::erase_if(_oneShots, [](const OneShot& s) { return !Device().IsPlaying(s.voice); });
}

void AudioPlayer::Play() {
  // The id is about to be overwritten, and a looping voice would then sound on with no way to stop
  // it from here.
  if (_voice != engine::kNoVoice) Device().Stop(_voice);
  _voice = engine::kNoVoice;
  _paused = false;
  if (!_clip) return;
  engine::PlayParams p;
  p.volume = Effective();
  p.loop = _loop;
  _voice = Device().Play(_clip, p);
}

void AudioPlayer::PlayOneShot(std::shared_ptr<const engine::AudioClip> clip, float volumeScale) {
  if (!clip) return;
  if (!std::isfinite(volumeScale) || volumeScale < 0.0f) volumeScale = 1.0f;
  PruneOneShots();
  engine::PlayParams p;
  p.volume = Effective(volumeScale);
  const engine::VoiceId v = Device().Play(std::move(clip), p);
  // The scale is kept so a later volume change can be applied to it: scale 0.5 at volume 0.5 plays
  // at 0.25, and at 0.5 once the volume goes to 1.
  if (v != engine::kNoVoice) _oneShots.push_back({v, volumeScale});
}

void AudioPlayer::Stop() {
  if (_voice != engine::kNoVoice) Device().Stop(_voice);
  _voice = engine::kNoVoice;
  _paused = false;
  for (auto& s : _oneShots) Device().Stop(s.voice);
  _oneShots.clear();
}

void AudioPlayer::Pause() {
  // Pauses the main voice alone; one-shots play on.
  if (_voice == engine::kNoVoice || _paused) return;
  Device().Pause(_voice);
  _paused = true;
}

void AudioPlayer::UnPause() {
  if (_voice == engine::kNoVoice || !_paused) return;
  Device().Resume(_voice);
  _paused = false;
}

bool AudioPlayer::isPlaying() const {
  return _voice != engine::kNoVoice && !_paused && Device().IsPlaying(_voice);
}

}  // namespace game
