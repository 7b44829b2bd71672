// Zombie waves and the exploding zombie's blast.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/mission/ZombieExplosion.h"
#include "kit/npc/BodyRemover.h"
#include "kit/shooter/ShooterLayers.h"
#include "tests/game/mission/MissionWorld.h"

namespace game::missiontest {
namespace {

using Statu = GameController::GameStatu;

// Adds a zombie mission and a blast target to MissionWorld. Tests either call StartZombies and
// step the clock against t0, or build their own objects and read the damage back from a Target.
class ZombieTest : public MissionWorld {
 protected:
  // Writes the soldier prefab first, since the controller refers to it by the same path in
  // enemiesObjects. The zombie settings go in before Start, and t0 is read after it, so t0 + 2.0
  // in a test means two seconds after the mission was started.
  GameController* StartZombies(int level) {
    WriteSoldier("Level/Zombie", 3, false);
    auto* gc = MakeController(level);
    gc->isZombie = true;
    gc->enemiesObjects = {"Level/Zombie"};
    Start(gc);
    t0 = engine::Time::time();
    return gc;
  }
  // A soldier-layer target with a small box, lots of health and a free-floating body.
  static kit::CharacterDamage* Target(glm::vec3 at, engine::Rigidbody** body = nullptr) {
    auto* g = engine::GameObject::Create("Target");
    g->SetLayer(kit::kLayerSoldier);
    g->transform()->SetPosition(at);
    // Distances in the blast tests are given to the target's position, so the box is kept small
    // beside them.
    g->AddComponent<engine::BoxCollider>()->size = glm::vec3(0.2f);
    auto* rb = g->AddComponent<engine::Rigidbody>();
    rb->useGravity = false;
    if (body) *body = rb;
    auto* d = g->AddComponent<kit::CharacterDamage>();
    // 1000 is well above the full blast of 200, so the target outlives a hit and the damage can be
    // read as 1000 minus what is left.
    d->hitPoints = d->initialHitPoints = 1000.0f;
    return d;
  }
  double t0 = 0;
};

TEST_F(ZombieTest, LevelOneKeepsAWaveOfFourUntilTheFifthIsDead) {
  auto* gc = StartZombies(1);
  // Stops one step short of two seconds, to pin the spawn to that moment and not merely to some
  // time before it.
  RunTo(t0 + 2.0 - kStep);
  EXPECT_TRUE(Soldiers(3).empty());
  EXPECT_EQ(gc->GetRemainEnemy(), 0);
  EXPECT_EQ(gc->CurState(), Statu::INIT);
  RunTo(t0 + 2.0);
  EXPECT_EQ(gc->CurState(), Statu::INGAME) << "the wave exists before the mission runs";
  ASSERT_EQ(Soldiers(3).size(), 4u);
  // Level 1 has five zombies in all and four at a time. This first death leaves one to spawn, so
  // the count is back at four before any frame has run.
  Kill(Soldiers(3)[0]);
  EXPECT_EQ(Soldiers(3).size(), 4u) << "the fifth comes at once";
  EXPECT_EQ(gc->alreadySpawnEnemyCount, 5);
  // All five have been spawned by now, so each kill lowers the count for good: 3, 2, 1, 0. The
  // frame after the last one lets the controller reach SUCCESS.
  for (int left = 3; left >= 0; --left) {
    Kill(Soldiers(3)[0]);
    EXPECT_EQ(gc->GetRemainEnemy(), left);
    Frames(1, kStep);
  }
  EXPECT_EQ(gc->CurState(), Statu::SUCCESS);
}

// Kills up to two zombies between frames and checks the limits after each round. For level 1 (wave
// 4, total 5) the first pair brings in the one zombie left, leaving 3 alive, then 1, then 0, which
// makes five kills.
TEST_F(ZombieTest, DeathsInOneFrameNeverOvershootTheWaveOrTheTotal) {
  const struct { int level, wave, total; } rows[] = {{1, 4, 5}, {2, 4, 6}, {40, 6, 20}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.level);
    // Both the world and the NPC registry are emptied, so that no zombie of the previous row is
    // counted in this one.
    engine::World::Instance().Reset();
    kit::NpcRegistry::Instance().Clear();
    auto* gc = StartZombies(r.level);
    RunTo(t0 + 2.0);
    ASSERT_EQ(static_cast<int>(Soldiers(3).size()), r.wave);
    int killed = 0;
    while (!Soldiers(3).empty()) {
      // A copy of the list, so replacements that spawn during the kills are not themselves killed
      // in the same round.
      auto now = Soldiers(3);
      for (std::size_t i = 0; i < now.size() && i < 2; ++i, ++killed) Kill(now[i]);
      EXPECT_LE(static_cast<int>(Soldiers(3).size()), r.wave);
      EXPECT_EQ(gc->GetRemainEnemy(), static_cast<int>(Soldiers(3).size()));
      EXPECT_LE(gc->alreadySpawnEnemyCount, r.total);
      Frames(1, kStep);
    }
    EXPECT_EQ(killed, r.total);
    EXPECT_EQ(gc->CurState(), Statu::SUCCESS);
  }
}

// The damage of 100 at 3.5 is half of 200, which fits a straight fall to zero at 7. That line
// would still give about 0.29 at 6.99, more than the 0.01 allowed, so the row there asks for no
// damage and no push.
TEST_F(ZombieTest, TheBlastFallsOffToNothingAtItsRadius) {
  const struct {
    float distance, damage;
    bool pushed;
  } rows[] = {
      {0.0f, 200.0f, true}, {3.5f, 100.0f, true}, {6.99f, 0.0f, false}, {7.5f, 0.0f, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.distance);
    engine::World::Instance().Reset();
    engine::Physics::Instance().Reset();
    engine::Rigidbody* body = nullptr;
    auto* target = Target({r.distance, 0, 0}, &body);
    auto* zombie = engine::GameObject::Create("Zombie");
    auto* blast = zombie->AddComponent<ZombieExplosion>();
    Frames(1, kStep);
    blast->PlayExplosion();
    // A second blast would show in the first row as 400 damage instead of 200.
    blast->PlayExplosion();  // once only
    Frames(1, kStep);
    EXPECT_FLOAT_EQ(target->hitPoints, 1000.0f) << "0.2 s fuse";
    Frames(2, kStep);
    EXPECT_NEAR(1000.0f - target->hitPoints, r.damage, 0.01f);
    EXPECT_EQ(glm::length(body->velocity()) > 0.01f, r.pushed);
  }
}

TEST_F(ZombieTest, ADeadExplodingZombieBlowsUpEvenThoughItsBodyIsCleared) {
  auto* zombie = engine::GameObject::Create("Zombie");
  zombie->SetLayer(kit::kLayerSoldier);
  auto* ai = zombie->AddComponent<kit::NpcAI>();
  ai->exploding = true;
  ai->zombie = true;
  ai->firstWaypoint = 0;
  ai->SetEnabled(false);  // stands still: there is no floor to walk on
  zombie->AddComponent<kit::CharacterDamage>();
  zombie->AddComponent<kit::BodyRemover>()->sinkDepth = 0.0f;  // the blast is where it lay
  zombie->AddComponent<ZombieExplosion>();
  auto* target = Target({3.5f, 0, 0});
  auto* playerObj = engine::GameObject::Create("Player");
  playerObj->SetLayer(kit::kLayerPlayer);
  playerObj->AddComponent<engine::BoxCollider>();
  auto* pc = playerObj->AddComponent<kit::PlayerController>();
  pc->hitPoints = pc->maximumHitPoints = 1000.0f;
  Frames(1, kStep);
  Kill(zombie);
  // The blast has to come between 1.25 and 1.75 seconds after the death. The target at 3.5 then
  // loses 100, while the player, never moved from the origin where the zombie also stands, loses
  // 200.
  RunTo(engine::Time::time() + 1.25);
  EXPECT_FLOAT_EQ(target->hitPoints, 1000.0f);
  RunTo(engine::Time::time() + 0.5);
  EXPECT_NEAR(target->hitPoints, 900.0f, 0.01f);
  EXPECT_NEAR(pc->hitPoints, 800.0f, 0.01f) << "next to the zombie: the full 200";
}

}  // namespace
}  // namespace game::missiontest
