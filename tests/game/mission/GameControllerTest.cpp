// The standard mission: numbers per level, the spawn timeline, spawn point spread, the clock,
// the end sequence with progress and rewards, the double-reward video and the rate prompt.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "game/menus/RateUsButtons.h"
#include "game/menus/RateUsManager.h"
#include "game/mission/SpawnPoints.h"
#include "game/services/AdIronSourcesManager.h"
#include "sdk/ads/Ads.h"
#include "sdk/analytics/AnalyticsService.h"
#include "tests/game/mission/MissionWorld.h"
#include "tests/support/AnalyticsLog.h"

namespace game::missiontest {
namespace {

using Statu = GameController::GameStatu;

// Plays standard missions from start to results and checks the numbers, timing, saving and payment
// around them. WinMission and LoseMission drive a whole level by stepping time, and the tests on
// rewards, stored progress and analytics build on them. Tests of a single rule start a controller
// themselves, or call its methods directly without starting it. World objects, stored values and
// the current level outlast a mission within a test, so tests that play several clear the world
// between them and set or carry over what they need.
class GameControllerTest : public MissionWorld {
 protected:
  // Starts a level, kills every enemy once all are revealed and waits for the results.
  GameController* WinMission(int level) {
    auto* gc = MakeController(level);
    Start(gc);
    // The first enemy shows at 2 s and one more follows each second. With four, the last comes at
    // 5 s and this runs to 6, so none is still hidden when the killing starts.
    RunTo(engine::Time::time() + 2.0 + gc->enemiesCount);
    for (auto& e : gc->allEnemyList) Kill(e.get());
    // The results come endTime plus one second after the end; the extra step makes sure that frame
    // has run.
    RunTo(engine::Time::time() + gc->endTime + 1.0 + kStep);
    return gc;
  }
  // Starts a level and lets its clock run out.
  GameController* LoseMission(int level) {
    auto* gc = MakeController(level);
    gc->totalGameTime = 1;
    Start(gc);
    // Two seconds until the mission begins, one of play, then the end pause and the second before
    // the results, with one step to spare.
    RunTo(engine::Time::time() + 2.0 + 1.0 + gc->endTime + 1.0 + kStep);
    return gc;
  }
  // The level scene goes; the next mission starts from an empty world.
  static void NextMission() {
    engine::World::Instance().Reset();
    // The registry lives outside the world, so it has to be emptied separately or the last level's
    // characters would still be listed.
    kit::NpcRegistry::Instance().Clear();
  }
};

TEST_F(GameControllerTest, MissionNumbersFollowTheLevel) {
  struct Row {
    int level, enemies;
    float hp, damage;
    int side;
    float allyHp;
  };
  // Enemy damage grows by 0.05 a level. Health goes up in steps of five levels: 40 for enemies and
  // 5 for allies per full step, so level 12 has two steps and gives 80 and 10. The side includes
  // the player, so 2 means one ally.
  const Row rows[] = {
      {1, 4, 0, 0.05f, 2, 0},    {2, 5, 0, 0.10f, 3, 0},     {3, 6, 0, 0.15f, 4, 0},
      {4, 6, 0, 0.20f, 4, 0},    {5, 8, 40, 0.25f, 4, 5},    {9, 8, 40, 0.45f, 4, 5},
      {12, 10, 80, 0.6f, 4, 10}, {20, 10, 160, 1.0f, 4, 20}, {40, 10, 320, 2.0f, 4, 40}};
  auto* gc = MakeController(1);
  for (const auto& r : rows) {
    SCOPED_TRACE(r.level);
    GameConst::GetInstance().currentMapLevel = r.level;
    // One controller is used for every row, so each call must replace the numbers of the level
    // before it.
    gc->InitGameInfo();
    EXPECT_EQ(gc->level, r.level);
    EXPECT_EQ(once->currentLevel, r.level);
    EXPECT_EQ(gc->enemiesCount, r.enemies);
    EXPECT_EQ(gc->liveEnamy, r.enemies);
    EXPECT_FLOAT_EQ(gc->enemyHealth, r.hp);
    EXPECT_FLOAT_EQ(gc->enemyDamage, r.damage);
    EXPECT_EQ(gc->playersCount, r.side);
    EXPECT_FLOAT_EQ(gc->playerHealth, r.allyHp);
  }
}

TEST_F(GameControllerTest, ZombieNumbersFollowTheLevel) {
  struct Row {
    int level, total, wave;
    float hp, damage;
  };
  // Health is 10 and damage 0.1 per level with no steps, while the total stops at 20 and the wave
  // grows from 4 to 6.
  const Row rows[] = {{1, 5, 4, 10, 0.1f},    {2, 6, 4, 20, 0.2f},    {3, 7, 4, 30, 0.3f},
                      {4, 7, 4, 40, 0.4f},    {5, 9, 4, 50, 0.5f},    {14, 11, 4, 140, 1.4f},
                      {15, 13, 4, 150, 1.5f}, {20, 15, 5, 200, 2.0f}, {34, 19, 5, 340, 3.4f},
                      {35, 20, 5, 350, 3.5f}, {40, 20, 6, 400, 4.0f}};
  auto* gc = MakeController(1);
  for (const auto& r : rows) {
    SCOPED_TRACE(r.level);
    GameConst::GetInstance().currentMapLevel = r.level;
    // Set to zero so the last check can show that zombie setup leaves the live count alone,
    // whereas InitGameInfo fills it with the whole total.
    gc->liveEnamy = 0;
    gc->InitZombieGameInfo();
    EXPECT_EQ(gc->enemiesCount, r.total);
    EXPECT_EQ(gc->eachPerEnemy, r.wave);
    EXPECT_FLOAT_EQ(gc->enemyHealth, r.hp);
    EXPECT_NEAR(gc->enemyDamage, r.damage, 1e-5f);
    EXPECT_EQ(gc->liveEnamy, 0);
  }
}

TEST_F(GameControllerTest, LevelOneRevealsAnEnemyEverySecondFromTwoSecondsAndTheAllyAtTwo) {
  auto* gc = MakeController(1);
  Start(gc);
  const double t0 = engine::Time::time();
  EXPECT_EQ(gc->CurState(), Statu::INIT);
  EXPECT_EQ(gc->GetTimeLeft(), 90);
  // One step before the two seconds are over nothing may exist yet, neither enemies nor the ally.
  RunTo(t0 + 2.0 - kStep);
  EXPECT_EQ(gc->CurState(), Statu::INIT);
  EXPECT_TRUE(gc->allEnemyList.empty());
  EXPECT_TRUE(Soldiers(1).empty());

  const struct {
    double at;
    // Only active enemies count here. The pair around 3.0 pins the reveal to the exact frame, and
    // 7.0 shows that no fifth one comes.
    int shown;
  } timeline[] = {{2.0, 1}, {3.0 - kStep, 1}, {3.0, 2}, {4.0, 3}, {5.0, 4}, {7.0, 4}};
  for (const auto& step : timeline) {
    RunTo(t0 + step.at);
    SCOPED_TRACE(step.at);
    EXPECT_EQ(gc->CurState(), Statu::INGAME);
    EXPECT_EQ(ActiveCount(gc->allEnemyList), step.shown);
  }
  EXPECT_EQ(gc->allEnemyList.size(), 4u);
  EXPECT_EQ(gc->GetRemainEnemy(), 4);
  ASSERT_EQ(Soldiers(1).size(), 1u);
  // The ally stood one step behind the player, to the left (it falls on: there is no floor).
  const glm::vec3 ally = Soldiers(1)[0]->transform()->position();
  EXPECT_EQ(glm::vec2(ally.x, ally.z), glm::vec2(-1, -1));
  EXPECT_EQ(gc->GetLivePeople(), 2);
  // An enemy hidden in the queue still counts: killing the revealed ones does not win.
  EXPECT_EQ(GameValue::staus, game::GameStatu::InGame);
}

TEST_F(GameControllerTest, SpawnPointsFillEvenlyWhateverTheRandomStart) {
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 99u}) {
    SCOPED_TRACE(seed);
    // The seed decides where the walk begins, so several seeds check that an even spread does not
    // depend on a lucky start.
    engine::Random::Seed(seed);
    std::vector<int> uses(4, 0);
    // The walk reads the caller's counters and Choose does not raise them; the loop below adds
    // each use itself, as a spawner has to.
    mission::SpawnPointWalk walk(uses);
    for (int e = 0; e < 6; ++e) {
      const int i = walk.Choose();
      ASSERT_GE(i, 0);
      // No point gets a second enemy before every point has one.
      EXPECT_EQ(uses[static_cast<std::size_t>(i)], *std::min_element(uses.begin(), uses.end()));
      ++uses[static_cast<std::size_t>(i)];
    }
  }
  std::vector<int> none;
  // With no points to pick from the answer is -1, which a caller must check before using it as an
  // index.
  EXPECT_EQ(mission::SpawnPointWalk(none).Choose(), -1);
}

TEST_F(GameControllerTest, EnemiesOfALevelSpreadOverThePointsAndGetTheLevelsToughness) {
  auto* gc = MakeController(5, 3);
  Start(gc);
  RunTo(engine::Time::time() + 2.0);
  ASSERT_EQ(gc->allEnemyList.size(), 8u);
  // Despite its name unusedT holds how many enemies each point received. It is sorted because the
  // random start decides which of the three gets only two.
  auto uses = gc->unusedT;
  std::sort(uses.begin(), uses.end());
  EXPECT_EQ(uses, (std::vector<int>{2, 3, 3})) << "8 over 3 points";
  for (auto& e : gc->allEnemyList) {
    auto* d = e->GetComponent<kit::CharacterDamage>();
    // Level 5 brings 40 health and 0.25 damage, so 140 and 2.25 are that much above 100 and 2. The
    // initial value has to match, or the enemy would not count as being at full health.
    EXPECT_FLOAT_EQ(d->hitPoints, 140.0f);
    EXPECT_FLOAT_EQ(d->initialHitPoints, 140.0f);
    EXPECT_FLOAT_EQ(e->GetComponent<kit::NpcAttack>()->damage, 2.25f);
  }
}

TEST_F(GameControllerTest, TheClockLosesAtMostOneSecondPerFrame) {
  struct Case {
    std::vector<float> frames;
    int lost;
  };
  // A long frame is not lost, only spread out: 3.0 takes one second at once, and the two empty
  // frames after it take the other two. In the third row 1.2 s take one and leave 0.2 waiting.
  const Case cases[] = {{{3.0f}, 1},
                        {{0.5f, 0.5f}, 1},
                        {{0.4f, 0.4f, 0.4f}, 1},
                        {{1.0f, 1.0f, 1.0f}, 3},
                        {{3.0f, 0.0f, 0.0f}, 3}};
  for (const auto& c : cases) {
    auto* gc = MakeController(1);
    gc->timeLeft = 90;
    for (float f : c.frames) gc->GameTimeCounter(f);
    EXPECT_EQ(90 - gc->timeLeft, c.lost);
    // The controller was never started, so the counter alone must not change its state.
    EXPECT_EQ(gc->CurState(), Statu::NONE);
  }
}

TEST_F(GameControllerTest, TheClockRunningOutFailsAfterTheEndPauseAndKeepsTheLevel) {
  ArchiveData::GetInstance().SetMapLevel("ChooseMapBtn1", 3);
  auto* gc = MakeController(3);
  gc->totalGameTime = 3;
  gc->endTime = 0.5f;
  auto* timeText = engine::GameObject::Create("Time")->AddComponent<engine::Text>();
  finish->gameTimeTxt = timeText;
  Start(gc);
  const double t0 = engine::Time::time();
  // The clock starts at 2 s and runs for 3, so it ends at 5.0. The 0.5 s end pause and one more
  // second put the results at 6.5.
  RunTo(t0 + 5.0);
  EXPECT_EQ(gc->CurState(), Statu::FAILD);
  EXPECT_EQ(GameValue::staus, game::GameStatu::Failed);
  RunTo(t0 + 6.5 - kStep);
  EXPECT_FALSE(finishObj->activeSelf());
  RunTo(t0 + 6.5);
  EXPECT_TRUE(finishObj->activeSelf());
  EXPECT_FALSE(pauseObj->activeSelf());
  EXPECT_EQ(timeText->text, "00:03");
  // A lost level is to be played again, so neither the current level nor the stored one moves.
  EXPECT_EQ(GameConst::GetInstance().currentMapLevel, 3);
  EXPECT_EQ(ArchiveData::GetInstance().GetMapLevel("ChooseMapBtn1"), 3);
  EXPECT_EQ(finish->rewardCount, 6000);
  EXPECT_EQ(Money(), 6000) << "paid with the level's end, so a game killed here keeps it";
  gc->gameObject()->SetActive(false);  // leaving the level settles what is left: nothing
  EXPECT_EQ(Money(), 6000);
  // Switching the controller off a second time runs the settling again and must find nothing left
  // to pay.
  gc->gameObject()->SetActive(true);
  gc->gameObject()->SetActive(false);
  EXPECT_EQ(Money(), 6000) << "paid once";
}

TEST_F(GameControllerTest, TheLastEnemyDyingAsTheClockHitsZeroWinsOnce) {
  auto* gc = MakeController(1);
  Start(gc);
  RunTo(engine::Time::time() + 5.0);
  for (auto& e : gc->allEnemyList) Kill(e.get());
  gc->timeLeft = 1;
  // With timeLeft at 1, the next step would use up the last second in the very frame in which the
  // controller sees that all enemies are dead.
  gc->gameTimeTicket = 0.95f;  // this frame's clock would reach 0
  Frames(1, kStep);
  EXPECT_EQ(gc->CurState(), Statu::SUCCESS);
  // The win is decided before the clock is counted, so the last second stays and no failure can
  // follow.
  EXPECT_EQ(gc->timeLeft, 1);
  RunTo(engine::Time::time() + 3.0);
  EXPECT_EQ(gc->CurState(), Statu::SUCCESS);
  EXPECT_EQ(GameConst::GetInstance().currentMapLevel, 2) << "advanced once";
  EXPECT_EQ(once->playTimes, 1);
}

TEST_F(GameControllerTest, SuccessAdvancesTheLevelAndPaysTheLevelsReward) {
  const struct {
    // Level 40 is the last one: winning it pays as usual but leads back to 40.
    int level, next, reward;
  } rows[] = {{1, 2, 4000}, {12, 13, 10200}, {40, 40, 10800}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.level);
    engine::World::Instance().Reset();
    kit::NpcRegistry::Instance().Clear();
    // Stored money outlasts the world reset, so without this each row would also count the rewards
    // of the rows before it.
    ArchiveData::GetInstance().SetPlayerMoney(0);
    auto* gc = WinMission(r.level);
    EXPECT_EQ(gc->CurState(), Statu::SUCCESS);
    EXPECT_EQ(GameConst::GetInstance().currentMapLevel, r.next);
    EXPECT_EQ(ArchiveData::GetInstance().GetMapLevel("ChooseMapBtn1"), r.next);
    EXPECT_EQ(finish->rewardCount, r.reward);
    // Destroying the controller settles what is still owed. The reward was already paid at the
    // end, so the sum must not double.
    engine::Destroy(gc->gameObject());
    Frames(1, kStep);
    EXPECT_EQ(Money(), r.reward);
  }
}

TEST_F(GameControllerTest, TheLevelsEndSavesTotalsProgressAndRewardAsOneChange) {
  const std::string file = (root / "data" / "prefs.sqlite3").string();
  // The store is opened before the trigger is added below, because SQLite can only attach a
  // trigger to a table that exists.
  auto store = std::make_unique<engine::Preferences>(file);
  engine::Preferences::SetCurrent(store.get());
  // Reads the keys over a separate connection, so it sees what really reached the file and not the
  // values the store holds in memory.
  auto fileRows = [&] {
    std::vector<std::string> keys;
    sqlite3* raw = nullptr;
    sqlite3_open(file.c_str(), &raw);
    sqlite3_exec(
        raw, "SELECT key FROM prefs ORDER BY key",
        [](void* out, int, char** row, char**) {
          static_cast<std::vector<std::string>*>(out)->push_back(row[0]);
          return 0;
        },
        &keys, nullptr);
    sqlite3_close(raw);
    return keys;
  };
  {
    // The file refuses the coins: the level's other changes must not land without them.
    sqlite3* raw = nullptr;
    sqlite3_open(file.c_str(), &raw);
    sqlite3_exec(raw,
                 "CREATE TRIGGER full BEFORE INSERT ON prefs WHEN NEW.key = 'PlayerMoney' "
                 "BEGIN SELECT RAISE(ABORT, 'disk is full'); END",
                 nullptr, nullptr, nullptr);
    sqlite3_close(raw);
  }
  WinMission(12);
  // The running game keeps the new level and the coins in memory even though the save was refused.
  EXPECT_EQ(ArchiveData::GetInstance().GetMapLevel("ChooseMapBtn1"), 13);
  EXPECT_EQ(Money(), 10200) << "paid with the end, not only when the level is left";
  EXPECT_TRUE(store->SaveFailing());
  // No key at all was written: one refused row takes the whole change back, so the file cannot
  // hold the new level without its coins.
  EXPECT_EQ(fileRows(), std::vector<std::string>{});
  // The local store is destroyed when the test ends, so the fixture's store has to be current
  // again before that.
  engine::Preferences::SetCurrent(prefs.get());
}

TEST_F(GameControllerTest, TheStoredLevelNeverGoesDown) {
  ArchiveData::GetInstance().SetMapLevel("ChooseMapBtn1", 9);
  WinMission(2);
  // The session moves on to level 3, while the stored 9 stays because it is the higher of the two.
  EXPECT_EQ(GameConst::GetInstance().currentMapLevel, 3);
  EXPECT_EQ(ArchiveData::GetInstance().GetMapLevel("ChooseMapBtn1"), 9);
}

TEST_F(GameControllerTest, PassingLevelFiveIsLoggedOnceAndEveryEndLogsTheLevel) {
  testsupport::AnalyticsLog analytics((root / "analytics.jsonl").string());
  WinMission(5);
  NextMission();
  WinMission(6);
  const auto lines = analytics.Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["event"], sdk::AnalyticsNames::kEventLevelUp);
  EXPECT_EQ(lines[0]["params"]["level"], 5) << "before the level advanced";
  EXPECT_EQ(lines[1]["event"], "PassLevel_5");
  EXPECT_EQ(lines[1]["params"], nlohmann::json::object());
  EXPECT_EQ(lines[2]["params"]["level"], 6);
  EXPECT_EQ(lines[2]["params"]["character"], "ChooseMapBtn1");
  // This stored flag is what keeps PassLevel_5 from being logged again by later wins.
  EXPECT_EQ(engine::Preferences::Current().GetInt("FirebasePassLevel"), 1);
}

TEST_F(GameControllerTest, EveryEndLogsTheLevelAndOnlyTheFirstWinPastFiveEverLogsPassLevel) {
  const std::string store = (root / "prefs.sqlite3").string();
  testsupport::AnalyticsLog analytics((root / "analytics.jsonl").string());
  // The log file is shared by both runs, so the expected list keeps growing: five events after the
  // first run and nine after the second.
  std::vector<std::string> expected;
  for (int run = 1; run <= 2; ++run) {
    // Each run has its own store object on the one file, as after a restart.
    engine::Preferences prefsOfRun(store);
    engine::Preferences::SetCurrent(&prefsOfRun);
    const struct {
      int level;
      bool win;
      bool passes;
    } ends[] = {{4, true, false}, {7, false, false}, {5, true, run == 1}, {9, true, false}};
    for (const auto& end : ends) {
      SCOPED_TRACE("run " + std::to_string(run) + " level " + std::to_string(end.level));
      if (end.win)
        WinMission(end.level);
      else
        LoseMission(end.level);
      expected.push_back(sdk::AnalyticsNames::kEventLevelUp);
      if (end.passes) expected.push_back("PassLevel_5");
      EXPECT_EQ(analytics.Events(), expected);
      NextMission();
    }
    // The run's store dies with this pass of the loop and must not be left as the current one.
    engine::Preferences::SetCurrent(prefs.get());
  }
}

TEST_F(GameControllerTest, TheDoubleRewardVideoDoublesWhatIsShownAndPaid) {
  // Set before the manager is created, so that a video is ready by the time the mission has been
  // won.
  sdk::Ads::SetFill(sdk::AdFill::Always);
  auto* ads = engine::GameObject::Create("Ads")->AddComponent<AdIronSourcesManager>();
  auto* gc = WinMission(12);
  ASSERT_TRUE(ads->rewardedVideoLoaded);
  EXPECT_EQ(finish->rewardCount, 10200);
  // This event is the request for the double-reward video; the reward changes only after the video
  // has been watched.
  kit::TweenEventDispatcher::Instance().Dispatch(19);
  Frames(64, kStep);  // the video plays to the end
  EXPECT_EQ(gc->reward, 20400);
  EXPECT_EQ(finish->rewardCount, 20400);
  EXPECT_TRUE(finish->isDoubleReward);
  kit::TweenEventDispatcher::Instance().Dispatch(19);
  Frames(64, kStep);
  EXPECT_EQ(gc->reward, 20400) << "doubled once";
  gc->gameObject()->SetActive(false);
  // The plain 10200 was due at the end already, so only the difference may be added: 20400 in all,
  // not 30600.
  EXPECT_EQ(Money(), 20400);
  // The manager listens to the stand-in's signals: it goes before they do.
  engine::Destroy(ads->gameObject());
  Frames(1, kStep);
  sdk::Ads::ResetForTests();
}

TEST_F(GameControllerTest, QuittingBeforeTheEndPaysNothing) {
  auto* gc = MakeController(12);
  Start(gc);
  RunTo(engine::Time::time() + 3.0);
  kit::TweenEventDispatcher::Instance().Dispatch(19);  // no reward yet to double
  // Leaving settles the reward as after a finished level, but none was earned because the mission
  // had not ended.
  gc->gameObject()->SetActive(false);
  EXPECT_EQ(Money(), 0);
}

TEST_F(GameControllerTest, ThePlayersDeathFailsTheMission) {
  auto* gc = MakeController(1);
  Start(gc);
  RunTo(engine::Time::time() + 2.5);
  player->ApplyDamage(1000.0f);  // no video ready: no revival offer
  ASSERT_TRUE(player->dead);
  Frames(1, kStep);
  EXPECT_EQ(gc->CurState(), Statu::FAILD);
  RunTo(engine::Time::time() + 1.0);
  EXPECT_TRUE(finishObj->activeSelf());
  EXPECT_EQ(GameConst::GetInstance().currentMapLevel, 1);
}

TEST_F(GameControllerTest, TheRatePromptFollowsEveryFourthMissionUnlessRated) {
  const struct {
    int playTimesBefore;
    // Play counts are those before the mission, which adds one: 3 becomes 4 and 7 becomes 8, both
    // multiples of four, while 2 becomes 3. Either kind of earlier rating suppresses a prompt that
    // would be due.
    bool fiveStars, ratedBad, shown;
  } rows[] = {{3, false, false, true},
              {2, false, false, false},
              {7, false, false, true},
              {3, true, false, false},
              {3, false, true, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.playTimesBefore);
    engine::World::Instance().Reset();
    kit::NpcRegistry::Instance().Clear();
    // The reset removed the previous object, so the fixture's pointer must be set to a new one
    // before anything reads it.
    once = engine::GameObject::Create("LoadingOnces")->AddComponent<LoadingOnces>();
    once->playTimes = r.playTimesBefore;
    once->isRatedUsBad = r.ratedBad;
    ArchiveData::GetInstance().SetIsRateUsFiveStars(r.fiveStars ? 1 : 0);
    auto* rateObj = engine::GameObject::Create("RateUs");
    auto* panel = engine::GameObject::Create("Panel", rateObj->transform());
    rateObj->AddComponent<RateUsManager>()->panel = panel;
    auto* gc = MakeController(1);
    gc->totalGameTime = 1;
    Start(gc);
    const double t0 = engine::Time::time();
    RunTo(t0 + 4.0 - kStep);  // the clock runs out at 3 s, the results wait 1 s
    ASSERT_FALSE(finishObj->activeSelf());
    Frames(1, kStep);
    ASSERT_TRUE(finishObj->activeSelf());
    EXPECT_FALSE(panel->activeSelf());  // 0.1 s later
    Frames(1, kStep);
    EXPECT_EQ(panel->activeSelf(), r.shown);
    EXPECT_EQ(once->playTimes, r.playTimesBefore + 1);
  }
}

TEST_F(GameControllerTest, ThePromptAfterTheFourthMissionNeverComesBackOnceAnswered) {
  int playTimes = 0;
  for (int mission = 1; mission <= 8; ++mission) {
    SCOPED_TRACE(mission);
    engine::World::Instance().Reset();
    kit::NpcRegistry::Instance().Clear();
    once = engine::GameObject::Create("LoadingOnces")->AddComponent<LoadingOnces>();
    // The count lives in an object that the reset destroys, so it is carried from mission to
    // mission by hand.
    once->playTimes = playTimes;
    // The mission copy of the prompt: its "no" button answers for good.
    auto* rateObj = engine::GameObject::Create("RateUs");
    auto* panel = engine::GameObject::Create("Panel", rateObj->transform());
    auto* no = engine::GameObject::Create("Button_No", panel->transform());
    no->AddComponent<engine::Button>();
    no->AddComponent<ButtonCloseInGame>()->isNo = true;
    auto* prompt = rateObj->AddComponent<RateUsManager>();
    prompt->inGame = true;
    prompt->panel = panel;
    auto* gc = MakeController(1);
    gc->totalGameTime = 1;
    Start(gc);
    // Results come at 4 s and the prompt shortly after them, hence two steps more.
    RunTo(engine::Time::time() + 4.0 + 2 * kStep);
    ASSERT_TRUE(finishObj->activeSelf());
    // Mission 8 is due by its count as well, so its silence shows that the answer given after
    // mission 4 was remembered.
    EXPECT_EQ(panel->activeSelf(), mission == 4);
    if (panel->activeSelf()) no->GetComponent<engine::Button>()->Click();
    EXPECT_FALSE(panel->activeSelf());
    playTimes = once->playTimes;
  }
  EXPECT_EQ(playTimes, 8);
  // Answering "no" also sets this value, so it marks the prompt as settled and does not prove that
  // five stars were given.
  EXPECT_EQ(ArchiveData::GetInstance().GetIsRateUsFiveStars(), 1);
}

TEST_F(GameControllerTest, AnAllyMissionWithoutAllyTemplatesCountsOnlyThePlayer) {
  auto* gc = MakeController(3);
  gc->playerAssitObjects.clear();
  Start(gc);
  RunTo(engine::Time::time() + 2.0);
  EXPECT_EQ(gc->CurState(), Statu::INGAME);
  // Level 3 plans a side of four, but allies that could not be created must not be counted as
  // alive.
  EXPECT_EQ(gc->GetLivePeople(), 1);
  EXPECT_TRUE(Soldiers(1).empty());
}

TEST_F(GameControllerTest, NoUsableEnemyTemplateNeverGivesAFreeWin) {
  auto* gc = MakeController(1);
  gc->enemiesObjects = {"Level/Missing"};
  Start(gc);
  RunTo(engine::Time::time() + 3.0);
  EXPECT_EQ(gc->CurState(), Statu::INGAME);
  // The four planned enemies stay in the count although none could be created, so an empty enemy
  // list is not taken for a win.
  EXPECT_EQ(gc->GetRemainEnemy(), 4);
}

TEST_F(GameControllerTest, AlliesDyingLowerTheSideAndEnemiesTheirCount) {
  auto* gc = MakeController(3);
  Start(gc);
  RunTo(engine::Time::time() + 2.0);
  ASSERT_EQ(Soldiers(1).size(), 3u);
  Kill(Soldiers(1)[0]);
  // Level 3 starts with a side of four, the player among them, and six enemies; each death lowers
  // its own count by one.
  EXPECT_EQ(gc->GetPlayerInfo(), "3");
  Kill(gc->allEnemyList[0].get());
  EXPECT_EQ(gc->GetEnemyInfo(), "5");
  EXPECT_EQ(gc->CurState(), Statu::INGAME);
}

}  // namespace
}  // namespace game::missiontest
