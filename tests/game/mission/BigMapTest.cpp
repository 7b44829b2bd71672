// Big-map missions: the chosen area, waves, air and zombie points, the clock-first end check
// and the reward by kills.
#include <gtest/gtest.h>

#include "game/mission/BigLevelData.h"
#include "game/mission/GameControllerBigMap.h"
#include "tests/game/mission/MissionWorld.h"

namespace game::missiontest {
namespace {

using Statu = GameControllerBigMap::GameStatu;

// Builds a complete mission around one area and steps it by time. Kills, waves and the end check
// are then read from the controller, while the reward is read from the finish window.
class BigMapTest : public MissionWorld {
 protected:
  // The names of the spawn points decide which kind of enemy appears, so tests pass their own to
  // get air units or zombies. Fields filled in here are set while the controller object is
  // inactive, so they are complete when it wakes.
  GameControllerBigMap* Make(int level, std::vector<std::string> pointNames = {"A", "B", "C"}) {
    WriteSoldier("Level/Air", 3, false);
    WriteSoldier("Level/Zombie", 3, false);
    // Must be set before the controller wakes, as the enemy total, wave size and health all depend
    // on the level.
    GameConst::GetInstance().currentMapLevel = level;
    auto* playerObj = engine::GameObject::Create("Player");
    player = playerObj->AddComponent<kit::PlayerController>();
    finishObj = engine::GameObject::Create("UIFinish");
    finishObj->SetActive(false);
    finish = finishObj->AddComponent<UIFinish>();
    mate = engine::GameObject::Create("Companion");
    auto* area = engine::GameObject::Create("Area");
    auto* data = area->AddComponent<BigLevelData>();
    for (std::size_t i = 0; i < pointNames.size(); ++i)
      data->enemiesSpwanPosition.emplace_back(
          Point(pointNames[i], {10.0f * static_cast<float>(i), 0, 40}));
    // Start, pickup and companion points with the same index share one z, 0 or 20, and differ in
    // x. This allows a test to tell from the player's position which index was drawn.
    for (int i = 0; i < 2; ++i) {
      data->playerSpawnPosition.emplace_back(Point("Start" + std::to_string(i), {0, 0, 20.0f * i}));
      auto* pickup = Point("Pickup" + std::to_string(i), {1, 0, 20.0f * i});
      pickup->SetActive(false);
      data->pickUpList.emplace_back(pickup);
      data->asPlayerSpawnPosition.emplace_back(
          Point("Mate" + std::to_string(i), {2, 0, 20.0f * i}));
    }
    auto* obj = engine::GameObject::Create("GameControllerBigMap");
    obj->SetActive(false);
    auto* gc = obj->AddComponent<GameControllerBigMap>();
    gc->levelList.emplace_back(area);
    gc->m_Player = player;
    gc->playerAssitObject = mate;
    gc->enemiesObjects = {"Level/Enemy", "Level/Air"};
    gc->zombieList = {"Level/Zombie"};
    gc->rt_Finish = finishObj;
    obj->SetActive(true);
    Frames(1, kStep);
    // Taken after the first frame. The first wave is due 2 seconds later, and the tests measure
    // from here.
    t0 = engine::Time::time();
    return gc;
  }
  engine::GameObject* mate = nullptr;
  double t0 = 0;
};

TEST_F(BigMapTest, LevelOneSendsAWaveOfFiveThenTheSixth) {
  auto* gc = Make(1);
  EXPECT_EQ(gc->CurState(), Statu::INGAME) << "the clock runs from the start";
  EXPECT_EQ(gc->GetEnemyInfo(), "6/6");
  // One step early nothing may have appeared, which pins the wave to the 2 second mark and not
  // merely to some time before it.
  RunTo(t0 + 2.0 - kStep);
  EXPECT_TRUE(Soldiers(3).empty());
  RunTo(t0 + 2.0);
  ASSERT_EQ(Soldiers(3).size(), 5u);
  for (auto* s : Soldiers(3)) {
    EXPECT_TRUE(s->activeSelf());
    EXPECT_FLOAT_EQ(s->GetComponent<kit::CharacterDamage>()->hitPoints, 20.0f) << "100 - 80";
  }
  // Five of the six are out, so the first kill brings in the last one at once: still five alive,
  // but only five of six left to kill.
  Kill(Soldiers(3)[0]);
  EXPECT_EQ(Soldiers(3).size(), 5u);
  EXPECT_EQ(gc->GetEnemyInfo(), "5/6");
  while (!Soldiers(3).empty()) Kill(Soldiers(3)[0]);
  EXPECT_EQ(gc->GetEnemyInfo(), "0/6");
  // The kills alone do not end the mission. The controller notices the empty field on its next
  // frame and opens the finish window about a second later.
  Frames(1, kStep);
  EXPECT_EQ(gc->CurState(), Statu::SUCCESS);
  RunTo(engine::Time::time() + 1.0);
  EXPECT_TRUE(finishObj->activeSelf());
  EXPECT_FALSE(mate->activeSelf());
  // Six kills at 50 each.
  EXPECT_EQ(finish->rewardCount, 300);
  EXPECT_EQ(GameConst::GetInstance().currentMapLevel, 2);
  EXPECT_EQ(once->playTimes, 1);
}

TEST_F(BigMapTest, NamedPointsChooseAirUnitsAndZombies) {
  auto* gc = Make(1, {"Roof_Air"});
  RunTo(t0 + 2.0);
  ASSERT_EQ(gc->livePeople, 5);
  for (auto* s : Soldiers(3)) {
    auto* ai = s->GetComponent<kit::NpcAI>();
    EXPECT_FLOAT_EQ(ai->listenRange, 30.1f);
    // Compared with a default NpcAI, so the test checks the added 30 and does not depend on the
    // default ranges.
    EXPECT_FLOAT_EQ(ai->shootRange, kit::NpcAI().shootRange + 30.0f);
    EXPECT_FLOAT_EQ(ai->attackRange, kit::NpcAI().attackRange + 30.0f);
  }
  // A second mission follows in the same test, so the objects and the registered soldiers of the
  // first have to go.
  engine::World::Instance().Reset();
  kit::NpcRegistry::Instance().Clear();
  auto* zombies = Make(1, {"Street_Zombie"});
  // Has to come after Make, which writes a plain zombie, and before the wave at 2 seconds. The
  // added component then proves that the soldiers came from this template.
  WriteSoldier("Level/Zombie", 3, false, R"(, {"type": "BodyRemover", "bodyStayTime": 9})");
  RunTo(t0 + 2.0);
  ASSERT_EQ(zombies->livePeople, 5);
  for (auto* s : Soldiers(3)) EXPECT_NE(s->GetComponent<kit::BodyRemover>(), nullptr);
}

TEST_F(BigMapTest, NineKillsThenTheClockPaysFiftyEach) {
  auto* gc = Make(10);
  // Both values are shortened so that the clock runs out 30 seconds in.
  gc->totalGameTime = 30;
  gc->timeLeft = 30;
  RunTo(t0 + 2.0);
  // The list is fetched again for each kill because it changes. The wave holds 7, so nine kills
  // also need the replacements to arrive.
  for (int k = 0; k < 9; ++k) Kill(Soldiers(3)[0]);
  EXPECT_EQ(gc->GetEnemyInfo(), "2/11");
  RunTo(t0 + 30.0);
  EXPECT_EQ(gc->CurState(), Statu::FAILD);
  RunTo(engine::Time::time() + 1.0);
  EXPECT_EQ(finish->rewardCount, 450);
  gc->OnVedioComplete(true);
  // A finished video doubles the 450. The money is checked after the controller has been switched
  // off, and it holds the doubled amount.
  EXPECT_EQ(finish->rewardCount, 900);
  gc->gameObject()->SetActive(false);
  EXPECT_EQ(Money(), 900);
  EXPECT_EQ(GameConst::GetInstance().currentMapLevel, 10);
}

TEST_F(BigMapTest, TheClockIsTestedBeforeTheEndCheck) {
  auto* gc = Make(1);
  RunTo(t0 + 2.0);
  while (!Soldiers(3).empty()) Kill(Soldiers(3)[0]);
  // With no enemy left and the clock about to reach zero, both endings fall due in the same frame.
  // Failure must win, because the clock is tested first.
  gc->timeLeft = 1;
  gc->gameTimeTicket = 0.95f;
  Frames(1, kStep);
  EXPECT_EQ(gc->CurState(), Statu::FAILD);
}

TEST_F(BigMapTest, ThePlayerStartsAtAPointWithItsPickupAndCompanion) {
  for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    engine::World::Instance().Reset();
    engine::Random::Seed(seed);
    Make(3);
    // The possible starts lie at z 0 and 20, so 10 separates them whichever one the seed draws.
    const float z = player->transform()->position().z;
    const int i = z > 10.0f ? 1 : 0;
    EXPECT_TRUE(engine::GameObject::Find("Pickup" + std::to_string(i)));
    // Both pickups exist, but Find does not return inactive objects, so this shows that the other
    // one stayed hidden.
    EXPECT_FALSE(engine::GameObject::Find("Pickup" + std::to_string(1 - i)));
    EXPECT_EQ(mate->transform()->position(), glm::vec3(2, 0, 20.0f * i));
  }
}

TEST_F(BigMapTest, LevelTable) {
  // The last column is added to the soldier's hit points, as in level 1 where 100 and -80 give 20.
  // In these rows it is negative up to level 3, zero from 5 to 15 and positive from 20.
  const struct {
    int level, total, wave;
    float hp;
  } rows[] = {{1, 6, 5, -80}, {2, 7, 6, -60}, {3, 7, 6, -40},  {5, 8, 6, 0},
              {10, 11, 7, 0}, {15, 13, 7, 0}, {20, 16, 8, 25}, {40, 26, 10, 125}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.level);
    // Make creates objects with fixed names, so the world is emptied before each row.
    engine::World::Instance().Reset();
    auto* gc = Make(r.level);
    EXPECT_EQ(gc->enemiesCount, r.total);
    EXPECT_EQ(gc->eachPerEnemy, r.wave);
    EXPECT_FLOAT_EQ(gc->enemyHealth, r.hp);
  }
}

}  // namespace
}  // namespace game::missiontest
