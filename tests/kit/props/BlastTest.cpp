/*
 * Blasts are set off by direct calls to kit::ApplyBlast, and damage and push are read straight
 * after, with no frame stepped in between. Targets are small boxes with a damage part, or whole
 * soldiers where several colliders belong to one body. Most have 1000 hit points, so that they
 * survive and the exact loss can be read.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "kit/props/Props.h"
#include "kit/shooter/ShooterLayers.h"
#include "tests/kit/npc/SoldierWorld.h"

namespace kittest {
namespace {

class BlastTest : public SoldierWorld {
 protected:
  // A sturdy soldier-layer target whose collider sits on its transform.
  static kit::CharacterDamage* Target(const glm::vec3& at, int layer = kit::kLayerSoldier) {
    engine::BoxCollider* box = Box("Target", at, glm::vec3(0.3f), layer);
    auto* cd = box->gameObject()->AddComponent<kit::CharacterDamage>();
    cd->hitPoints = cd->initialHitPoints = 1000.0f;
    return cd;
  }
};

// Damage is full at the centre and reaches zero at the radius: at 3.5 of 7 it is 200 * (1 - 3.5 /
// 7) = 100.
TEST_F(BlastTest, DamageFallsOffLinearlyAndSmallAmountsDoNothing) {
  struct Case {
    float distance;
    float damage;  // of 200 over a radius of 7
    bool pushed;
  };
  const Case cases[] = {{0.0f, 200.0f, true},
                        {3.5f, 100.0f, true},
                        {6.99f, 0.0f, false},  // 0.29 is below 1: not even a push
                        {7.5f, 0.0f, false}};
  for (const Case& c : cases) {
    Clean();
    // The target lies along x and the crate along z at the same distance, so one blast tests both
    // hurt and push. Distance runs to the target's position: measured to its near face, 3.35 away,
    // the second case would lose about 104.3.
    kit::CharacterDamage* cd = Target({c.distance, 1, 0});
    engine::Rigidbody* body = Box("Crate", {0, 1, c.distance}, glm::vec3(0.3f))
                                  ->gameObject()
                                  ->AddComponent<engine::Rigidbody>();
    // Without gravity, any speed the crate has comes from the blast.
    body->useGravity = false;
    kit::ApplyBlast({0, 1, 0}, 200.0f, 7.0f, 15.0f, nullptr, false);
    EXPECT_NEAR(1000.0f - cd->hitPoints, c.damage, 0.01f) << c.distance;
    EXPECT_EQ(glm::length(body->velocity()) > 0.1f, c.pushed) << c.distance;
    if (c.pushed) {
      EXPECT_GT(body->velocity().y, 0.0f) << c.distance;  // thrown upwards
    }
  }
  EXPECT_FLOAT_EQ(kit::BlastDamageAt(200.0f, 7.0f, 3.5f), 100.0f);
  // A radius of zero has to give zero damage, even at the very centre, where the falloff would
  // divide zero by zero.
  EXPECT_FLOAT_EQ(kit::BlastDamageAt(200.0f, 0.0f, 0.0f), 0.0f);
}

TEST_F(BlastTest, EachSoldierIsHurtOnceByItsNearestCollider) {
  Soldier s = MakeSoldier("S", {2, 0, 0}, 3);
  // The expected loss is about 142.9. Counting the body volume (2.26 away) or the head (2.56 away)
  // as well would add to it, and 1000 hit points leave room for that to show.
  s.damage->hitPoints = s.damage->initialHitPoints = 1000.0f;
  kit::ApplyBlast({0, 0, 0}, 200.0f, 7.0f, 15.0f, nullptr, true);
  // Capsule at its feet 2 away; the head and body volumes are further and count no more.
  EXPECT_NEAR(1000.0f - s.damage->hitPoints, 200.0f * (1.0f - 2.0f / 7.0f), 0.01f);
}

TEST_F(BlastTest, HurtsByLayerAndLeavesItsSourceAlone) {
  kit::CharacterDamage* soldier = Target({1, 0, 0}, kit::kLayerSoldier);
  kit::CharacterDamage* hitVolume = Target({-1, 0, 0}, kit::kLayerEnemyHit);
  kit::CharacterDamage* elsewhere = Target({0, 0, 1}, 17);
  // It stands on the soldier layer, so only being named as the source spares it. All four targets
  // are 1 away, where the blast deals about 85.7.
  kit::CharacterDamage* self = Target({0, 0, -1});
  kit::ApplyBlast({0, 0, 0}, 100.0f, 7.0f, 15.0f, self->gameObject(), false);
  EXPECT_LT(soldier->hitPoints, 1000.0f);
  EXPECT_LT(hitVolume->hitPoints, 1000.0f);
  EXPECT_FLOAT_EQ(elsewhere->hitPoints, 1000.0f);
  EXPECT_FLOAT_EQ(self->hitPoints, 1000.0f);
}

TEST_F(BlastTest, PlayerCausedBlastKillsCountButAreNoHeadShots) {
  int headShots = 0, kills = 0;
  host.headShot = [&] { ++headShots; };
  host.enemyKilled = [&] { ++kills; };
  Soldier s = MakeSoldier("S", {1, 0, 0}, 3);
  // The blast is level with the head and 1 away from it, so the head is the nearest volume. About
  // 171 damage kills, and even then it must not count as a head shot.
  kit::ApplyBlast({0, 1.6f, 0}, 200.0f, 7.0f, 15.0f, nullptr, true);
  EXPECT_TRUE(s.damage->dead());
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(headShots, 0);
}

}  // namespace
}  // namespace kittest
