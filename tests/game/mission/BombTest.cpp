// The bomb level: planting, the defuse zone, the marker and warning, the beeps, the blast.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "game/mission/AnimationEvent.h"
#include "tests/game/mission/MissionWorld.h"

namespace game::missiontest {
namespace {

using Statu = GameController::GameStatu;

// Steps the bomb level through simulated time and checks what the player would see and hear, from
// the planting to a win or a blast. SetUp builds one controller in explode mode, hands it objects
// that start hidden, short clips and a one-second planting animation, then starts it. All tests
// but the planting one call RunToFight first, because defusing and the countdown need the INGAME
// state. From there a test sets timeLeft or enters the zone, steps time, and reads the state, the
// active flags and the list of played clips.
class BombTest : public MissionWorld {
 protected:
  void SetUp() override {
    MissionWorld::SetUp();
    for (const char* c : {"start", "warn1", "warn2", "warn3", "warn4", "warn5", "explode", "pickup",
                          "complete", "click", "ready"})
      WriteClip(c);
    Write("Level/Marker.json", R"({"name": "C4Marker", "active": false})");
    MakeAudioManager();
    gc = MakeController(1);
    gc->isExplodeType = true;
    gc->totalGameTime = 90;
    gc->gameObject()->AddComponent<AudioPlayer>();
    gc->ac_Start = "Sounds/start";
    gc->warnTime1 = "Sounds/warn1";
    gc->warnTime2 = "Sounds/warn2";
    gc->warnTime3 = "Sounds/warn3";
    gc->warnTime4 = "Sounds/warn4";
    gc->warnTime5 = "Sounds/warn5";
    gc->explodeAc = "Sounds/explode";
    gc->warnPickup = "Sounds/pickup";
    gc->c4Complete = "Sounds/complete";
    gc->c4MapItem = "Level/Marker";
    auto* aniObj = engine::GameObject::Create("C4Ani");
    // Off while it is being put together; the controller turns it on for the planting and off
    // again when the mission starts.
    aniObj->SetActive(false);
    aniObj->AddComponent<AudioPlayer>();
    auto* events = aniObj->AddComponent<AnimationEvent>();
    events->clickAudio = "Sounds/click";
    events->readyAudio = "Sounds/ready";
    light = engine::GameObject::Create("C4Light");
    light->SetActive(false);
    events->c4Light = light;
    auto* anim = aniObj->AddComponent<engine::Animator>();
    engine::Animator::State plant{"BombPlant_1", 1.0f};
    // Both events lie inside the one-second clip, so by 1.5 s after the start each has fired
    // exactly once.
    plant.events = {{0.5f, "C4Click"}, {0.9f, "C4Ready"}};
    anim->states = {plant};
    gc->c4Ani = anim;
    container = Hidden("C4Container");
    gc->c4Container = container;
    progress = Hidden("C4Progress");
    gc->c4Object = progress;
    gc->c4Slider = engine::GameObject::Create("Slider")->AddComponent<engine::Image>();
    warn = Hidden("Warn");
    gc->warnObject = warn;
    gc->warnText = engine::GameObject::Create("WarnText")->AddComponent<engine::Text>();
    tips = engine::GameObject::Create("FindC4Tips");
    gc->findC4Tips = tips;
    blast = Hidden("Explosion");
    gc->explodeEffect = blast;
    Start(gc);
    // Taken after Start, so planting times in the tests count from the moment the controller
    // began.
    t0 = engine::Time::time();
  }
  static engine::GameObject* Hidden(const char* name) {
    auto* g = engine::GameObject::Create(name);
    g->SetActive(false);
    return g;
  }
  // Planting over, enemies and allies in.
  void RunToFight() {
    // One second of animation, three of waiting and one until the enemies make 5 s; the sixth is
    // margin.
    RunTo(t0 + 6.0);
    ASSERT_EQ(gc->CurState(), Statu::INGAME);
  }
  static void Zone(bool in) { kit::ShooterHost::Get().ExplodePickUp(in); }
  static int Count(const std::vector<std::string>& v, const std::string& name) {
    return static_cast<int>(std::count(v.begin(), v.end(), name));
  }

  GameController* gc = nullptr;
  double t0 = 0;
  engine::GameObject *light = nullptr, *container = nullptr, *progress = nullptr, *warn = nullptr,
                     *tips = nullptr, *blast = nullptr;
};

TEST_F(BombTest, PlantingOnTheChosenPickupThenTheMissionRuns) {
  EXPECT_EQ(gc->CurState(), Statu::INIT);
  // The planting animation is hung under the chosen pickup, and c4MapPo keeps that pickup's
  // position for the map marker later.
  EXPECT_EQ(gc->c4Ani->transform()->parent(), gc->pickUpList[0]->transform());
  EXPECT_TRUE(gc->pickUpList[0]->activeSelf());
  EXPECT_EQ(gc->c4MapPo, glm::vec3(5, 0, 5));
  EXPECT_FALSE(tips->activeSelf());
  RunTo(t0 + 1.5);
  EXPECT_TRUE(light->activeSelf());
  EXPECT_EQ(Count(Played(), "click"), 1);
  EXPECT_EQ(Count(Played(), "ready"), 1);
  // The clip ends at 1 s and the wait lasts 3 s, so the switch falls around 4 s: still INIT at
  // 4.0, INGAME by 4.5.
  RunTo(t0 + 4.0);
  EXPECT_EQ(gc->CurState(), Statu::INIT) << "3 s after the clip has played through";
  RunTo(t0 + 4.5);
  EXPECT_EQ(gc->CurState(), Statu::INGAME);
  EXPECT_TRUE(container->activeSelf());
  EXPECT_FALSE(gc->c4Ani->gameObject()->activeSelf());
  EXPECT_GE(gc->GetTimeLeft(), 89);
  EXPECT_TRUE(gc->allEnemyList.empty()) << "enemies come a second later";
  RunTo(t0 + 6.0);
  EXPECT_EQ(gc->allEnemyList.size(), 4u);
  EXPECT_EQ(gc->GetLivePeople(), 2);
}

TEST_F(BombTest, LeavingTheZoneLosesAllProgress) {
  RunToFight();
  Zone(true);
  EXPECT_EQ(Count(Played(), "pickup"), 1);
  for (auto& e : gc->allEnemyList) EXPECT_TRUE(e->GetComponent<kit::NpcAI>()->huntPlayer);
  RunTo(engine::Time::time() + 5.0);
  EXPECT_TRUE(progress->activeSelf());
  // Defusing takes 10 s, so 5 s in the zone fill half of the slider.
  EXPECT_NEAR(gc->c4Slider->fillAmount, 0.5f, 1e-3f);
  // Brings the stay to 9.875 s, just short of the 10 needed, so leaving now throws away nearly a
  // whole defusal.
  RunTo(engine::Time::time() + 4.875);
  Zone(false);
  Frames(1, kStep);
  EXPECT_FALSE(progress->activeSelf());
  EXPECT_FLOAT_EQ(gc->c4Slider->fillAmount, 0.0f);
  EXPECT_FLOAT_EQ(gc->c4TotalTime, 10.0f);
  Zone(true);
  // If any of the earlier progress had survived, these 9.875 s would already be enough to win.
  RunTo(engine::Time::time() + 9.875);
  EXPECT_EQ(gc->CurState(), Statu::INGAME) << "a fresh 10 s is needed";
  RunTo(engine::Time::time() + 0.25);
  EXPECT_EQ(gc->CurState(), Statu::SUCCESS);
  EXPECT_EQ(Count(Played(), "complete"), 1);
  EXPECT_FALSE(gc->pickUpList[0]->activeSelf()) << "the bomb goes with its pickup";
}

TEST_F(BombTest, AHitInTheZoneStopsDefusingUntilThePlayerStepsBackIn) {
  RunToFight();
  Zone(true);
  RunTo(engine::Time::time() + 2.0);
  player->ApplyDamage(1.0f);
  // Twelve seconds is longer than a full defusal, so still being INGAME shows that the hit stopped
  // it for good, although the player never left the zone.
  RunTo(engine::Time::time() + 12.0);
  EXPECT_EQ(gc->CurState(), Statu::INGAME);
  EXPECT_FALSE(progress->activeSelf());
}

TEST_F(BombTest, DefusingWithOneSecondLeftWinsAndNothingExplodes) {
  RunToFight();
  // Eleven seconds on the clock against ten of defusing leaves exactly one when the mission is
  // won.
  gc->timeLeft = 11;
  Zone(true);
  RunTo(engine::Time::time() + 10.25);
  EXPECT_EQ(gc->CurState(), Statu::SUCCESS);
  EXPECT_EQ(gc->GetTimeLeft(), 1);
  // Runs well past the moment the clock would have reached zero, to show that success stops the
  // countdown to the blast.
  RunTo(engine::Time::time() + 3.0);
  EXPECT_FALSE(gc->is_Explode);
  EXPECT_FALSE(blast->activeSelf());
  EXPECT_EQ(GameConst::GetInstance().currentMapLevel, 2);
}

TEST_F(BombTest, TheMarkerComesAtSixtySecondsAndTheWarningAtThirty) {
  RunToFight();
  // One above the threshold, so the next tick lands on 60 and the marker appears through the
  // normal countdown.
  gc->timeLeft = 61;
  RunTo(engine::Time::time() + 1.0);
  ASSERT_EQ(gc->timeLeft, 60);
  auto* marker = engine::GameObject::Find("C4Marker");
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->transform()->position(), glm::vec3(5, 0, 5));
  EXPECT_FALSE(warn->activeSelf());
  gc->timeLeft = 31;
  RunTo(engine::Time::time() + 1.0);
  EXPECT_TRUE(warn->activeSelf());
  EXPECT_EQ(gc->warnText->text, "00:30");
  // The clock has passed through both thresholds by now; counting by name shows that the marker
  // was created a single time.
  int markers = 0;
  engine::World::Instance().ForEachObject([&](engine::GameObject& g) {
    if (g.name() == "C4Marker") ++markers;
  });
  EXPECT_EQ(markers, 1);
}

TEST_F(BombTest, TheBeepQuickensAsTheClockRunsDown) {
  RunToFight();
  const struct {
    int timeLeft;
    // The rows sit on both ends of each band: 30 to 21, 20 to 16, 15 to 11, 10 to 4 and 3 to 1.
    const char* clip;
  } rows[] = {{31, ""},      {30, "warn1"}, {21, "warn1"}, {20, "warn2"},
              {16, "warn2"}, {15, "warn3"}, {11, "warn3"}, {10, "warn4"},
              {4, "warn4"},  {3, "warn5"},  {1, "warn5"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.timeLeft);
    audio.ClearPlays();
    gc->timeLeft = r.timeLeft;
    // An empty clock ticket keeps the 0.1 s step below from taking a second off, so timeLeft stays
    // at the row's value.
    gc->gameTimeTicket = 0.0f;
    // With the 0.1 s step the sound ticket reaches 1.55, enough for a beep in every band, so each
    // row depends on timeLeft alone.
    gc->gameSoundTicket = 1.45f;
    gc->GameTimeCounter(0.1f);
    EXPECT_EQ(Played(), r.clip[0] ? std::vector<std::string>{r.clip} : std::vector<std::string>{});
  }
}

TEST_F(BombTest, SoundOffMeansNoBeepsNoZoneSoundAndNoAlertedEnemies) {
  RunToFight();
  ArchiveData::GetInstance().SetSoundIsOn(false);
  AudioManager::Instance()->SoundVolume();
  // Drops the clips of the planting, so that the list holds only what is played with the sound
  // off.
  audio.ClearPlays();
  Zone(true);
  // Three seconds from 12 end at 9, which is well inside the range where beeps would be heard.
  gc->timeLeft = 12;
  RunTo(engine::Time::time() + 3.0);
  EXPECT_TRUE(Played().empty());
  // Enemies start to hunt because of the pickup sound, so with no sound they must stay unaware.
  for (auto& e : gc->allEnemyList) EXPECT_FALSE(e->GetComponent<kit::NpcAI>()->huntPlayer);
}

TEST_F(BombTest, AtZeroTheBombBlowsUpInFrontOfThePlayerWhoDies) {
  RunToFight();
  gc->timeLeft = 1;
  RunTo(engine::Time::time() + 1.0);
  EXPECT_TRUE(gc->is_Explode);
  EXPECT_TRUE(blast->activeSelf());
  EXPECT_FALSE(warn->activeSelf());
  EXPECT_FALSE(gc->pickUpList[0]->activeSelf());
  EXPECT_TRUE(player->dead);
  EXPECT_EQ(Count(Played(), "explode"), 1);
  // The blast kills the player at once, but the controller turns that death into a failed mission
  // on the following frame.
  Frames(1, kStep);
  EXPECT_EQ(gc->CurState(), Statu::FAILD);
}

TEST_F(BombTest, KillingEveryEnemyShowsTheHintAndTheClockGoesOn) {
  RunToFight();
  // Gives the enemies time to be revealed before they are killed.
  RunTo(engine::Time::time() + 4.0);
  for (auto& e : gc->allEnemyList) Kill(e.get());
  const int left = gc->timeLeft;
  RunTo(engine::Time::time() + 2.0);
  EXPECT_TRUE(tips->activeSelf());
  EXPECT_EQ(gc->CurState(), Statu::INGAME);
  // In a bomb level killing everyone does not win: the bomb still has to be defused, so the clock
  // must lose its two seconds.
  EXPECT_EQ(gc->timeLeft, left - 2);
}

TEST_F(BombTest, DyingBeforeTheBlastFailsWithoutAnExplosion) {
  RunToFight();
  player->ApplyDamage(500.0f);
  // One frame is enough for the controller to notice the death; the bomb must not go off as part
  // of that failure.
  Frames(1, kStep);
  EXPECT_EQ(gc->CurState(), Statu::FAILD);
  EXPECT_FALSE(gc->is_Explode);
  EXPECT_FALSE(blast->activeSelf());
}

}  // namespace
}  // namespace game::missiontest
