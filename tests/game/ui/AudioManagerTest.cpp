/*
 * Checks how AudioManager turns requests for effects and music into voices, and how the saved
 * switches, mutes and missing clips change the result. The fixture supplies clip files and an
 * audio device that records every play; the tests then read the list of plays, the parameters of a
 * voice and the error log. Clip files and the saved switches are prepared before the manager is
 * made, and a switch changed later takes effect when the matching setter is called. Time moves
 * only through the frame helpers and audio.Update, so requests made without them in between fall
 * in the same frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/res/Resources.h"
#include "game/data/ArchiveData.h"
#include "game/ui/AudioManager.h"
#include "game/ui/AudioPlayer.h"
#include "tests/game/ui/UiTestFixture.h"

namespace game {
namespace {

using Names = std::vector<std::string>;

class AudioManagerTest : public testutil::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    WriteGameClips();
  }
  // Voice ids count from 1 in order of play, so play 0 is voice 1. A voice that no longer exists
  // gives -1, which keeps it apart from one that is silent at 0.
  float VoiceVolume(std::size_t play) {
    auto params = audio.VoiceParams(static_cast<engine::VoiceId>(play + 1));
    return params ? params->volume : -1.0f;
  }
};

// The second button click falls in the same window and is dropped, while the coin sound has a
// different name and goes through. The current name is that of the last effect played.
TEST_F(AudioManagerTest, TheSameEffectPlaysOncePerWindowOthersAreNotHeldBack) {
  auto* am = MakeAudioManager();
  am->PlayEffect(SoundType::Sound_Button);
  am->PlayEffect(SoundType::Sound_Button);
  am->PlayEffect(SoundType::Sound_GetCoin);
  EXPECT_EQ(Played(), (Names{"Sound_Button", "Sound_GetCoin"}));
  EXPECT_EQ(am->CurrentEffectName(), "Sound_GetCoin");
}

TEST_F(AudioManagerTest, TheRepeatWindowRunsFreeRatherThanFromEachPlay) {
  auto* am = MakeAudioManager();
  // Steps of 0.125 s have exact binary values, so 0.375 plus 0.125 lands on 0.5 without rounding.
  Run(0.375f, 0.125f);
  am->PlayEffect(SoundType::Sound_Button);
  Frame(0.125f);  // the window ends at 0.5 s although the effect played 0.125 s ago
  am->PlayEffect(SoundType::Sound_Button);
  // The new window has just let one click through, so this one is dropped and the total stays at
  // two.
  am->PlayEffect(SoundType::Sound_Button);
  EXPECT_EQ(Played(), (Names{"Sound_Button", "Sound_Button"}));
}

TEST_F(AudioManagerTest, TheRepeatWindowRunsOutWhileTheGameIsPaused) {
  auto* am = MakeAudioManager();
  // With scaled time standing still, the window can run out only if it counts unscaled time.
  engine::Time::SetTimeScale(0.0f);  // pause menu buttons still click
  am->PlayEffect(SoundType::Sound_Button);
  Run(0.5f, 0.125f);
  am->PlayEffect(SoundType::Sound_Button);
  EXPECT_EQ(Played(), (Names{"Sound_Button", "Sound_Button"}));
}

TEST_F(AudioManagerTest, WithSoundOffNoEffectPlaysAndNoneIsRemembered) {
  ArchiveData::GetInstance().SetSoundIsOn(false);
  auto* am = MakeAudioManager();
  EXPECT_FALSE(am->isSoundVolumeOn());
  EXPECT_EQ(am->SoundPlayer()->volume(), 0.0f);
  am->PlayEffect(SoundType::Sound_Button);
  EXPECT_TRUE(Played().empty());
  // A refused effect leaves no name behind, so it cannot block the same effect once sound is back
  // on.
  EXPECT_EQ(am->CurrentEffectName(), "");

  ArchiveData::GetInstance().SetSoundIsOn(true);
  am->SetIsSoundVolumeOn(true);
  am->PlayEffect(SoundType::Sound_Button);  // same frame: nothing was held from before
  EXPECT_EQ(Played(), (Names{"Sound_Button"}));
  EXPECT_EQ(VoiceVolume(0), 1.0f);
}

TEST_F(AudioManagerTest, BackgroundMusicStartsOnlyWhenThatClipIsNotPlaying) {
  auto* am = MakeAudioManager();
  am->PlayBackGroundMusic(MusicType::Music_MainInterface, true);
  // The same clip is already playing, so this request neither restarts nor doubles it.
  am->PlayBackGroundMusic(MusicType::Music_MainInterface, true);
  ASSERT_EQ(Played(), (Names{"Music_MainInterface"}));
  EXPECT_TRUE(audio.Plays()[0].params.loop);
  EXPECT_TRUE(am->MusicPlayer()->isPlaying());

  am->PlayBackGroundMusic(MusicType::Music_InGame, false);
  audio.Update(1.0f);  // the short clip has ended
  EXPECT_FALSE(am->MusicPlayer()->isPlaying());
  // The same request as before now starts a new play, because the test is whether the clip is
  // still playing and not which clip came last.
  am->PlayBackGroundMusic(MusicType::Music_InGame, false);
  EXPECT_EQ(Played(), (Names{"Music_MainInterface", "Music_InGame", "Music_InGame"}));
  EXPECT_FALSE(audio.IsPlaying(1)) << "the menu theme was replaced";

  // Stopping also mutes the music and clears the loop flag, so the next start has to undo both.
  am->StopPlayGameingMusic();
  EXPECT_FALSE(am->MusicPlayer()->isPlaying());
  EXPECT_TRUE(am->isMusicMute());
  EXPECT_FALSE(am->MusicPlayer()->loop());
  am->PlayBackGroundMusic(MusicType::Music_MainInterface, true);
  EXPECT_FALSE(am->isMusicMute()) << "starting music unmutes it";
}

TEST_F(AudioManagerTest, SwitchesAndMutesReachTheVoices) {
  ArchiveData::GetInstance().SetMusicIsOn(false);
  auto* am = MakeAudioManager();
  am->PlayBackGroundMusic(MusicType::Music_MainInterface, true);
  // Unlike an effect, which is skipped when sound is off, music starts at volume 0, so switching
  // it on later makes the running voice audible.
  EXPECT_EQ(VoiceVolume(0), 0.0f) << "music switched off plays silently";
  ArchiveData::GetInstance().SetMusicIsOn(true);
  am->SetIsMusicVolumeOn(false);  // any value re-reads the archive
  EXPECT_TRUE(am->isMusicVolumeOn());
  EXPECT_EQ(VoiceVolume(0), 1.0f);

  // Mutes music and effects together, whereas JustMuteGamingMusic below leaves effects alone.
  am->ReduceVolume();
  EXPECT_EQ(VoiceVolume(0), 0.0f);
  EXPECT_TRUE(am->isSoundMute());
  am->ResumeVolume();
  EXPECT_EQ(VoiceVolume(0), 1.0f);
  am->JustMuteGamingMusic(true);
  EXPECT_TRUE(am->isMusicMute());
  EXPECT_FALSE(am->isSoundMute());
  am->PauseBackgroundMusic();
  EXPECT_FALSE(am->MusicPlayer()->isPlaying());
  // The voice is kept in a paused state rather than ended.
  EXPECT_TRUE(audio.IsPaused(1));
}

TEST_F(AudioManagerTest, DuplicateClipNamesKeepTheFirstRootsClip) {
  const auto second = root / "second";
  engine::Resources::SetRoots({root.string(), second.string()});
  // Ten times as long as the clip in the first root, so the frame count tells which of the two was
  // kept: 441 means the first.
  WriteClip("second/Music", "Sound_Button", 4410);
  auto* am = MakeAudioManager();
  EXPECT_EQ(log.Errors().size(), 1u);
  EXPECT_EQ(am->GetSoundAudioClip(SoundType::Sound_Button)->FrameCount(), 441u);
  EXPECT_EQ(am->AllAudioClip().size(), 5u);
}

TEST_F(AudioManagerTest, MissingClipsAndPlayersAreReportedNotFatal) {
  std::filesystem::remove(root / "Music" / "Sound_HeadShoot.wav");
  auto* am = MakeAudioManager();
  am->PlayEffect(SoundType::Sound_HeadShoot);
  EXPECT_EQ(am->GetSoundAudioClip("Nope"), nullptr);
  // One error for each of the two failed requests, the deleted clip and the unknown name.
  EXPECT_EQ(log.Errors().size(), 2u);
  EXPECT_TRUE(Played().empty());

  // Made without the audio players that MakeAudioManager provides, so each call has to cope with
  // their absence. The newest manager also takes over Instance().
  auto* bare = engine::GameObject::Create("Bare")->AddComponent<AudioManager>();
  EXPECT_EQ(AudioManager::Instance(), bare);
  bare->PlayEffect(SoundType::Sound_Button);
  bare->PlayBackGroundMusic(MusicType::Music_InGame, true);
  bare->ReduceVolume();
  EXPECT_TRUE(Played().empty());
  engine::Destroy(bare->gameObject());
  Frame();
  // The earlier manager does not become the instance again once the newer one is gone.
  EXPECT_EQ(AudioManager::Instance(), nullptr);
}

}  // namespace
}  // namespace game
