// The grenade-launcher shell (impact probe, direct damage, own blast, pool return) and the
// display scene's scripted shooter.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene3d/Camera.h"
#include "game/mission/FireOnMain.h"
#include "game/mission/M79BulletObject.h"
#include "kit/props/ExplosiveObject.h"
#include "kit/shooter/CameraControl.h"
#include "kit/shooter/ObjectPool.h"
#include "kit/shooter/ShooterLayers.h"
#include "tests/game/mission/MissionWorld.h"

namespace game::missiontest {
namespace {

// Sets up a player with a capsule and a camera, and a pool that hands out shells. Tests put up a
// Wall, call Fire and let time run until the shell has struck.
class ShellTest : public MissionWorld {
 protected:
  void SetUp() override {
    MissionWorld::SetUp();
    // The blast does no damage, so lost hit points can only come from the direct hit. The shell is
    // not destroyed when it explodes, which lets it return to the pool, and without gravity it
    // flies level.
    Write("Level/Shell.json", R"({"name": "Shell", "components": [
      {"type": "Rigidbody", "useGravity": false},
      {"type": "SphereCollider", "radius": 0.05, "isTrigger": true},
      {"type": "ExplosiveObject", "hitPoints": 1, "explosionDamage": 0, "radius": 3,
       "destroyOnExplode": false},
      {"type": "M79BulletObject"}]})");
    auto* playerObj = engine::GameObject::Create("Player");
    playerObj->SetTag("Player");
    playerObj->SetLayer(kit::kLayerPlayer);
    auto* cc = playerObj->AddComponent<engine::CharacterController>();
    cc->center = {0, 1, 0};
    player = playerObj->AddComponent<kit::PlayerController>();
    auto* cam = engine::GameObject::Create("Camera", playerObj->transform());
    cam->SetTag("MainCamera");
    cam->transform()->localPosition = {0, 1.6f, 0};
    cam->AddComponent<engine::Camera>();
    cam->AddComponent<kit::CameraControl>()->playerObj = playerObj;
    auto* poolObj = engine::GameObject::Create("Pool");
    pool = poolObj->AddComponent<kit::ObjectPool>();
    // Slots are addressed by index, so 19 of them are needed for slot 18 to exist.
    pool->slots.resize(19);
    pool->slots[18].prefab = "Level/Shell";
    // The objects were placed outside a physics step, so their positions are passed on before
    // anything is fired.
    engine::Physics::Instance().SyncTransforms();
  }
  // A shell flying along +z from just in front of the player's chest.
  M79BulletObject* Fire() {
    auto* g = pool->Spawn(18, {0, 1.2f, 0.2f}, glm::quat(1, 0, 0, 0));
    // Set after every spawn, since a reused shell needs its speed again. At 8 units per second it
    // covers one unit in each 0.125 s frame.
    g->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 8});
    return g->GetComponent<M79BulletObject>();
  }
  static engine::GameObject* Wall(float z, int layer) {
    auto* w = engine::GameObject::Create("Wall");
    w->SetLayer(layer);
    w->transform()->SetPosition({0, 1, z});
    w->AddComponent<engine::BoxCollider>()->size = {4, 4, 0.5f};
    engine::Physics::Instance().SyncTransforms();
    return w;
  }
  kit::ObjectPool* pool = nullptr;
};

TEST_F(ShellTest, FiredFromInsideThePlayersCapsuleItFliesOnToTheWall) {
  auto* wall = Wall(5, 0);
  auto* shell = Fire();
  Frames(1, kStep);
  EXPECT_FALSE(shell->hit) << "the player's own capsule is ignored";
  // From z = 0.2 to the wall at z = 5 takes about 0.6 s, so one second is enough.
  RunTo(engine::Time::time() + 1.0);
  ASSERT_TRUE(shell->hit);
  EXPECT_EQ(shell->hitCol->gameObject(), wall);
  EXPECT_TRUE(shell->gameObject()->GetComponent<kit::ExplosiveObject>()->exploded());
  EXPECT_FLOAT_EQ(player->hitPoints, 100.0f);
}

TEST_F(ShellTest, OnlyALivingSoldierTakesTheDirectHit) {
  for (bool alive : {true, false}) {
    SCOPED_TRACE(alive);
    auto* soldier = Wall(5, kit::kLayerSoldier);
    auto* ai = soldier->AddComponent<kit::NpcAI>();
    ai->firstWaypoint = 0;
    auto* dmg = soldier->AddComponent<kit::CharacterDamage>();
    dmg->hitPoints = 500.0f;
    // Switching the AI off is what makes this soldier count as dead; its hit points stay at 500.
    if (!alive) ai->SetEnabled(false);
    auto* shell = Fire();
    RunTo(engine::Time::time() + 1.0);
    ASSERT_TRUE(shell->hit);
    // The direct hit takes 50 from the living soldier: 500 - 50 = 450.
    EXPECT_FLOAT_EQ(dmg->hitPoints, alive ? 450.0f : 500.0f);
    EXPECT_TRUE(shell->gameObject()->GetComponent<kit::ExplosiveObject>()->exploded())
        << "the shell still goes off";
    engine::Destroy(soldier);
    // Six seconds outlast the shell's return to the pool, so the second pass starts with none in
    // flight.
    RunTo(engine::Time::time() + 6.0);
  }
}

TEST_F(ShellTest, TheShellGoesBackToThePoolFiveSecondsAfterItsImpact) {
  Wall(3, 0);
  auto* shell = Fire();
  while (!shell->hit) Frames(1, kStep);
  const double hitAt = shell->hitTime;
  // One frame short of five seconds the shell is still out; the check at 5.125 falls one frame
  // past them.
  RunTo(hitAt + 4.875);
  EXPECT_TRUE(pool->slots[18].free.empty());
  RunTo(hitAt + 5.125);
  ASSERT_EQ(pool->slots[18].free.size(), 1u);
  EXPECT_EQ(pool->slots[18].free[0].get(), shell->gameObject());
  // The pool hands back the same object, so its hit flag must have been cleared on the way.
  auto* again = Fire();
  EXPECT_EQ(again, shell) << "reused, whole again";
  EXPECT_FALSE(again->hit);
}

class FireOnMainTest : public MissionWorld {};

TEST_F(FireOnMainTest, ABurstFiresOnEveryStepOnlyWhenFramesOutlastTheFireRate) {
  // At 1/60 s, 40 frames cover about 0.67 s and fire once. At 0.1 s, 10 frames cover 1 s and fire
  // three times, and 18 frames cover 1.8 s and fire six times.
  const struct {
    float dt;
    int frames, shots;
  } rows[] = {{1.0f / 60.0f, 40, 1}, {0.1f, 10, 3}, {0.1f, 18, 6}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.dt);
    auto* shooter = engine::GameObject::Create("Shooter")->AddComponent<FireOnMain>();
    shooter->targetPos = {0, 1.5f, 10};
    Frames(r.frames, r.dt);
    EXPECT_EQ(shooter->shotsFired, r.shots);
    // Every row gets a new shooter so that its count starts at zero; the extra frame lets the old
    // one go first.
    engine::Destroy(shooter->gameObject());
    Frames(1, r.dt);
  }
}

TEST_F(FireOnMainTest, AShotPushesTheFirstBodyOnItsLine) {
  auto* crate = engine::GameObject::Create("Crate");
  crate->transform()->SetPosition({0, 1.5f, 5});
  crate->AddComponent<engine::BoxCollider>();
  auto* body = crate->AddComponent<engine::Rigidbody>();
  // Without gravity the crate hangs where it was put, between the shooter and the target, and only
  // the shot can set it moving.
  body->useGravity = false;
  auto* shooter = engine::GameObject::Create("Shooter")->AddComponent<FireOnMain>();
  shooter->targetPos = {0, 1.5f, 10};
  shooter->force = 5.0f;
  Frames(6, 0.1f);
  EXPECT_TRUE(shooter->hitObject);
  // Positive z points from the shooter towards the target, so the crate is pushed away along the
  // shot.
  EXPECT_GT(body->velocity().z, 0.0f);
}

}  // namespace
}  // namespace game::missiontest
