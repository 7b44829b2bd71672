#pragma once
// Background music and short effects, on two players found as the children
// "AudioSource_Music" and "AudioSource_Sound". The archive's music and sound switches set the
// players' volumes; the same effect sounds at most once per half-second window.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/res/ComponentRegistry.h"
#include "game/frame/GameTypes.h"

namespace game {

class AudioPlayer;

class AudioManager : public engine::Component {
  NF_COMPONENT(AudioManager)
 public:
  static AudioManager* Instance();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Read the switch from the archive and set the player's volume to 1 (on) or 0 (off).
  void MusicVolume();
  void SoundVolume();
  bool isMusicVolumeOn() const { return _isMusicVolumeOn; }
  bool isSoundVolumeOn() const { return _isSoundVolumeOn; }
  // Any value re-reads the archive: the settings window calls these after storing a switch.
  void SetIsMusicVolumeOn(bool) { MusicVolume(); }
  void SetIsSoundVolumeOn(bool) { SoundVolume(); }
  bool isMusicMute() const;
  bool isSoundMute() const;

  // Starts the music unless that clip is already playing.
  void PlayBackGroundMusic(MusicType type, bool loop);
  void StopPlayGameingMusic();
  void PauseBackgroundMusic();
  void JustMuteGamingMusic(bool mute);
  void PlayEffect(SoundType type);
  void ReduceVolume();
  void RefusedVolume();
  void ResumeVolume();

  // The clip of that name; null with an error line when there is none.
  std::shared_ptr<const engine::AudioClip> GetMusinAudioClip(MusicType type) const;
  std::shared_ptr<const engine::AudioClip> GetSoundAudioClip(SoundType type) const;
  std::shared_ptr<const engine::AudioClip> GetSoundAudioClip(std::string_view name) const;

  AudioPlayer* MusicPlayer() const { return _musicAudioSource.get(); }
  AudioPlayer* SoundPlayer() const { return _soundAudioSource.get(); }
  const std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>>& AllAudioClip()
      const {
    return allAudioClip;
  }
  // Name of the effect inside the current repeat window, "" when none.
  std::string CurrentEffectName() const { return _currnetAC ? _currnetAC->name : std::string(); }

 private:
  void LoadClips();
  void SetBothMuted(bool mute);

  engine::Ref<AudioPlayer> _musicAudioSource;
  engine::Ref<AudioPlayer> _soundAudioSource;
  std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> allAudioClip;
  bool isLoad = true;  // clips not loaded yet
  float currentACTime = 0.0f;
  std::shared_ptr<const engine::AudioClip> _currnetAC;
  bool _isSoundVolumeOn = true;
  bool _isMusicVolumeOn = true;
};

}  // namespace game
