/*
 * Keeps the clips in a map by name and plays them on two AudioPlayers: music on the main voice of
 * one, effects as one-shots on the other. An enum value is turned into its name, which is the key
 * into the map. Awake must run first, since it fills the map and finds the players; without a
 * player the playback calls do nothing. The archive switches act through volume and the temporary
 * silencing through mute, so neither overwrites the other.
 */
#include "game/ui/AudioManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/res/ContentBuilder.h"
#include "game/data/ArchiveData.h"
#include "game/ui/AudioPlayer.h"
#include "game/ui/ResourceManager.h"

namespace game {
namespace {

engine::Ref<AudioManager> g_instance;
constexpr float kEffectRepeatWindow = 0.5f;

AudioPlayer* PlayerChild(engine::GameObject* root, const char* name) {
  auto* child = engine::FindDeepChild(root, name);
  auto* player = child ? child->GetComponent<AudioPlayer>() : nullptr;
  if (!player) engine::Log::Error(std::string("audio manager: no AudioPlayer on child ") + name);
  return player;
}

}  // namespace

AudioManager* AudioManager::Instance() { return g_instance.get(); }

void AudioManager::Awake() {
  g_instance = engine::Ref<AudioManager>(this);
  LoadClips();
  _musicAudioSource = engine::Ref<AudioPlayer>(PlayerChild(gameObject(), "AudioSource_Music"));
  _soundAudioSource = engine::Ref<AudioPlayer>(PlayerChild(gameObject(), "AudioSource_Sound"));
  // The players must be found by now: with a null player these calls would store the switch but
  // set no volume.
  MusicVolume();
  SoundVolume();
}

void AudioManager::OnDestroy() {
  if (g_instance.get() == this) g_instance.reset();
}

void AudioManager::LoadClips() {
  if (!isLoad) return;
  for (auto& clip : ResourceManager::GetInstance().GetAllAudioClip()) {
    // emplace would keep the first clip anyway; the test is here so that the duplicate gets
    // logged.
    if (allAudioClip.count(clip->name)) {
      engine::Log::Error("audio manager: two clips named " + clip->name +
                         " in Music/; keeping the first");
      continue;
    }
    allAudioClip.emplace(clip->name, clip);
  }
  isLoad = false;
}

void AudioManager::Update() {
  // Real frame time, so the window still runs out while a level is paused and the pause
  // menu's buttons keep their click.
  currentACTime += engine::Time::unscaledDeltaTime();
  // The window runs on its own clock, which PlayEffect does not restart: an effect started 0.4 s
  // into it may sound again about 0.1 s later.
  if (currentACTime >= kEffectRepeatWindow) {
    _currnetAC.reset();
    currentACTime = 0.0f;
  }
}

void AudioManager::MusicVolume() {
  _isMusicVolumeOn = ArchiveData::GetInstance().GetMusicIsOn();
  if (auto* p = _musicAudioSource.get()) p->SetVolume(_isMusicVolumeOn ? 1.0f : 0.0f);
}

void AudioManager::SoundVolume() {
  _isSoundVolumeOn = ArchiveData::GetInstance().GetSoundIsOn();
  if (auto* p = _soundAudioSource.get()) p->SetVolume(_isSoundVolumeOn ? 1.0f : 0.0f);
}

bool AudioManager::isMusicMute() const {
  auto* p = _musicAudioSource.get();
  return p && p->mute();
}

bool AudioManager::isSoundMute() const {
  auto* p = _soundAudioSource.get();
  return p && p->mute();
}

void AudioManager::PlayBackGroundMusic(MusicType type, bool loop) {
  auto* player = _musicAudioSource.get();
  auto clip = GetMusinAudioClip(type);
  if (!player || !clip) return;
  // A paused player does not count as playing, so the same clip starts over after
  // PauseBackgroundMusic. When the clip is already sounding, its mute and loop settings are left
  // alone and the new loop value is ignored.
  if (player->clip() == clip && player->isPlaying()) return;
  // StopPlayGameingMusic leaves the player muted; without this the next music would run at volume
  // 0.
  player->SetMute(false);
  player->SetClip(clip);
  player->SetLoop(loop);
  player->Play();
}

void AudioManager::StopPlayGameingMusic() {
  auto* player = _musicAudioSource.get();
  if (!player) return;
  player->SetMute(true);
  player->Stop();
  player->SetLoop(false);
}

void AudioManager::PauseBackgroundMusic() {
  if (auto* player = _musicAudioSource.get()) player->Pause();
}

void AudioManager::JustMuteGamingMusic(bool mute) {
  if (auto* player = _musicAudioSource.get()) player->SetMute(mute);
}

void AudioManager::PlayEffect(SoundType type) {
  auto clip = GetSoundAudioClip(type);
  auto* player = _soundAudioSource.get();
  if (!clip || !player) return;
  // This is the stored volume, which mute does not change. A muted player therefore still gets the
  // one-shot, at volume 0, and unmuting before it ends can make it audible.
  if (player->volume() == 0.0f) return;  // sound switched off
  if (_currnetAC && _currnetAC->name == clip->name) return;
  player->PlayOneShot(clip);  // at the player's own volume
  _currnetAC = clip;
}

// Leaves the volumes untouched, so unmuting brings back whatever the archive switches had set: a
// player switched off stays at 0. Unmuting also lifts a mute set by StopPlayGameingMusic or
// JustMuteGamingMusic.
void AudioManager::SetBothMuted(bool mute) {
  if (auto* p = _musicAudioSource.get()) p->SetMute(mute);
  if (auto* p = _soundAudioSource.get()) p->SetMute(mute);
}

void AudioManager::ReduceVolume() { SetBothMuted(true); }
void AudioManager::RefusedVolume() { SetBothMuted(true); }
void AudioManager::ResumeVolume() { SetBothMuted(false); }

std::shared_ptr<const engine::AudioClip> AudioManager::GetMusinAudioClip(MusicType type) const {
  // Music and effects share one map, so their clip names must not collide.
  return GetSoundAudioClip(EnumName(type));
}

std::shared_ptr<const engine::AudioClip> AudioManager::GetSoundAudioClip(SoundType type) const {
  return GetSoundAudioClip(EnumName(type));
}

std::shared_ptr<const engine::AudioClip> AudioManager::GetSoundAudioClip(
    std::string_view name) const {
  auto it = allAudioClip.find(name);
  if (it != allAudioClip.end()) return it->second;
  engine::Log::Error("audio manager: no clip named '" + std::string(name) + "' in Music/");
  return nullptr;
}

}  // namespace game
