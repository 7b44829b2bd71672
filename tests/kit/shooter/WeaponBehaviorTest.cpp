/*
 * Fires and reloads guns against boxes, props, soldiers and walls, and checks ammunition, timing,
 * damage and noise. Some tests call Fire and Reload on the gun, while others hold the trigger in
 * the input and let the player's frame do the firing. The guns have no spread and the things shot
 * at stand on the z axis at the camera's height of 1.6, so a level shot runs straight into them. A
 * frame is stepped before the first shot or reload so that the parts have started.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Rigidbody.h"
#include "kit/npc/CharacterDamage.h"
#include "kit/npc/LocationDamage.h"
#include "kit/npc/NpcAI.h"
#include "kit/npc/NpcAttack.h"
#include "kit/props/Props.h"
#include "kit/shooter/ShooterLayers.h"
#include "tests/kit/shooter/ShooterWorld.h"

namespace shootertest {
namespace {

class WeaponBehaviorTest : public ShooterWorld {
 protected:
  // Calls Fire every frame for `frames` frames of 1/60 s; returns the shots that left.
  static int HoldTrigger(kit::WeaponBehavior* gun, int frames) {
    int shots = 0;
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      // Fire returns true when a shot left, which adds 1 to the count.
      shots += gun->Fire();
    }
    return shots;
  }
  // A target ahead of the player at eye height: a body with a damage part and, when asked, a
  // hit volume with a multiplier in front of it.
  static kit::CharacterDamage* Target(float z, float multiplier) {
    engine::BoxCollider* root = Box("Target", {0, 1.6f, z}, {1, 1, 1}, kit::kLayerSoldier);
    auto* damage = root->gameObject()->AddComponent<kit::CharacterDamage>();
    if (multiplier > 0.0f) {
      // With z at 10 this volume reaches from 9.3 to 9.5, where the front of the body begins, so a
      // shot meets the multiplier before the plain body.
      engine::BoxCollider* hit = Box("Chest", {0, 1.6f, z - 0.6f}, {0.5f, 0.5f, 0.2f},
                                     kit::kLayerEnemyHit, root->transform());
      hit->gameObject()->AddComponent<kit::LocationDamage>()->damageMultiplier = multiplier;
    }
    engine::Physics::Instance().SyncTransforms();
    return damage;
  }
};

TEST_F(WeaponBehaviorTest, FireRateAndSemiAutoPacing) {
  struct Case {
    float fireRate;
    int frames;
    int shots;
  };
  // At 60 frames a second: a shot every 6 frames at 0.1 s, every frame at 0, every 30 at 0.5.
  for (const Case c : {Case{0.1f, 60, 10}, Case{0.1f, 61, 11}, Case{0.0f, 20, 20},
                       Case{0.5f, 60, 2}, Case{1.0f / 60.0f, 30, 30}}) {
    Clean();
    Player p = MakePlayer({0, 0, 0});
    kit::WeaponBehavior* gun = p.guns[0];
    gun->fireRate = c.fireRate;
    // More than the 30 shots of the longest burst, so no row is cut short by an empty magazine.
    gun->bulletsPerClip = gun->bulletsLeft = 100;
    // The first shot leaves on the first frame. At 0.1 s they fall on frames 1, 7 and so on up to
    // 55, ten in 60 frames, and frame 61 brings the eleventh. The row with a rate of exactly one
    // frame catches rounding that would skip a frame.
    EXPECT_EQ(HoldTrigger(gun, c.frames), c.shots) << c.fireRate << " x" << c.frames;
    EXPECT_EQ(gun->bulletsLeft, 100 - c.shots);
  }
}

TEST_F(WeaponBehaviorTest, SemiAutoGunsFireOncePerPress) {
  Player p = MakePlayer({0, 0, 0});
  p.guns[0]->semiAuto = true;
  // With no pause between shots, holding the trigger would empty the gun quickly unless semiAuto
  // stops it.
  p.guns[0]->fireRate = 0.0f;
  p.input->fireHold = true;
  p.input->firePress = true;
  Frames(1);
  // The press lasts one frame while the hold goes on; 20 more frames must not add to the single
  // shot.
  p.input->firePress = false;
  Frames(20);
  EXPECT_EQ(p.guns[0]->bulletsLeft, 29);
}

TEST_F(WeaponBehaviorTest, MagazineEmptiesThenReloadMovesWhatTheReserveHas) {
  struct Case {
    int clip, left, ammo;
    bool reloads;
    int leftAfter, ammoAfter;
  };
  // A reload moves the smaller of the gap in the magazine and the reserve. With 10 of 30 loaded
  // the gap is 20, but a reserve of 15 gives 25 and 0. A full magazine or an empty reserve starts
  // no reload at all.
  for (const Case c : {Case{30, 10, 15, true, 25, 0}, Case{30, 0, 100, true, 30, 70},
                       Case{30, 30, 100, false, 30, 100}, Case{30, 5, 0, false, 5, 0},
                       Case{8, 7, 1, true, 8, 0}}) {
    Clean();
    Player p = MakePlayer({0, 0, 0});
    kit::WeaponBehavior* gun = p.guns[0];
    gun->bulletsPerClip = c.clip;
    gun->bulletsLeft = c.left;
    gun->ammo = c.ammo;
    gun->reloadTime = 1.0f;
    Frames(1);
    gun->Reload();
    EXPECT_EQ(gun->reloading(), c.reloads) << c.left << "/" << c.ammo;
    if (c.reloads) {
      EXPECT_FALSE(gun->Fire()) << "no shot while reloading";
    }
    // 0.9 s is just short of the reload time of 1 s and the 0.2 s that follows goes just past it,
    // so the bullets must arrive at the end and not at the start.
    RunFor(0.9);
    if (c.reloads) {
      EXPECT_EQ(gun->bulletsLeft, c.left) << "before the reload time";
    }
    RunFor(0.2);
    EXPECT_FALSE(gun->reloading());
    EXPECT_EQ(gun->bulletsLeft, c.leftAfter) << c.left << "/" << c.ammo;
    EXPECT_EQ(gun->ammo, c.ammoAfter) << c.left << "/" << c.ammo;
  }
}

TEST_F(WeaponBehaviorTest, EmptyMagazineReloadsAndSwitchingAwayCancelsIt) {
  Player p = MakePlayer({0, 0, 0}, 2);
  kit::WeaponBehavior* gun = p.guns[0];
  gun->bulletsPerClip = gun->bulletsLeft = 3;
  gun->ammo = 10;
  gun->fireRate = 0.0f;
  gun->reloadTime = 0.5f;
  p.input->fireHold = true;
  // At a rate of 0 three frames fire the three bullets. The reload starts on the next frame, when
  // the held trigger finds the magazine empty.
  Frames(3);
  EXPECT_EQ(gun->bulletsLeft, 0);
  Frames(1);
  EXPECT_TRUE(gun->reloading());
  // Let go so that the refilled magazine is not fired off again before it is counted.
  p.input->fireHold = false;
  RunFor(0.6);
  EXPECT_EQ(gun->bulletsLeft, 3);
  EXPECT_EQ(gun->ammo, 7);
  // A reload is lost when the gun is put away.
  gun->bulletsLeft = 1;
  gun->Reload();
  ASSERT_TRUE(gun->reloading());
  p.holder->SelectWeapon(1);
  // Checked without a frame in between: the switch itself must cancel the reload, not a later
  // update.
  EXPECT_FALSE(gun->reloading());
  RunFor(1.0);
  EXPECT_EQ(gun->bulletsLeft, 1);
}

TEST_F(WeaponBehaviorTest, DamageFallsToHalfBetweenFallOffStartAndRange) {
  Player p = MakePlayer({0, 0, 0});
  kit::WeaponBehavior* gun = p.guns[0];
  gun->damage = 20.0f;
  gun->fallOffStart = 30.0f;
  gun->range = 230.0f;
  struct Case {
    float distance, damage;
  };
  // From 30 to 230 the factor falls in a straight line from 1 to 0.5. At 180 that is 150 of 200
  // units, so 1 - 0.5 * 0.75 = 0.625, and 20 becomes 12.5. Past the range the damage stays at
  // half.
  for (const Case c :
       {Case{0, 20}, Case{30, 20}, Case{130, 15}, Case{180, 12.5f}, Case{230, 10}, Case{900, 10}}) {
    EXPECT_FLOAT_EQ(gun->DamageAt(c.distance), c.damage) << c.distance;
  }
}

TEST_F(WeaponBehaviorTest, ShotsStrikeWhatIsAheadButNeverThePlayer) {
  struct Case {
    std::string what;
    float multiplier;  // 0: no hit volume, the body is struck directly
    bool wall;
    float hitPointsAfter;
  };
  // The target starts at 100: the hit volume doubles 20 to 40 and leaves 60, the body takes the
  // plain 20 and leaves 80, and the wall takes the shot in the last row.
  const Case cases[] = {
      {"hit volume", 2.0f, false, 60.0f},
      {"damage part", 0.0f, false, 80.0f},
      {"behind a wall", 2.0f, true, 100.0f},
  };
  for (const Case& c : cases) {
    Clean();
    Floor();
    Player p = MakePlayer({0, 0, 0});
    p.guns[0]->damage = 20.0f;
    kit::CharacterDamage* target = Target(10.0f, c.multiplier);
    if (c.wall) Box("Wall", {0, 1.5f, 5.0f}, {4, 3, 0.3f});
    int hurt = 0;
    // The controller raises this hook when it takes damage, so a count above zero would mean that
    // the player was hit by the shot.
    host.explodePickUp = [&](bool) { ++hurt; };
    Frames(1);
    ASSERT_TRUE(p.guns[0]->Fire()) << c.what;
    EXPECT_FLOAT_EQ(target->hitPoints, c.hitPointsAfter) << c.what;
    EXPECT_FLOAT_EQ(p.pc->hitPoints, 100.0f) << c.what;  // the shot left the own capsule
    EXPECT_EQ(hurt, 0) << c.what;
    // The marker time is negative until a shot has hurt something, so the shot into the wall must
    // leave it that way.
    EXPECT_EQ(p.pc->lastHitMarkerTime() >= 0.0, !c.wall) << c.what;
  }
}

TEST_F(WeaponBehaviorTest, ShotsDamagePropsAndPushLooseBodies) {
  Floor();
  Player p = MakePlayer({0, 0, 0});
  p.guns[0]->fireRate = 0.0f;
  p.guns[0]->force = 5.0f;
  engine::BoxCollider* crate = Box("Crate", {0, 1.6f, 6}, {1, 1, 1});
  auto* breakable = crate->gameObject()->AddComponent<kit::BreakableObject>();
  breakable->hitPoints = 1000.0f;
  Frames(1);
  ASSERT_TRUE(p.guns[0]->Fire());
  EXPECT_LT(breakable->hitPoints, 1000.0f);
  engine::Destroy(crate->gameObject());
  // The crate has to be gone before the next box takes its place, or the second shot could strike
  // it instead.
  Frames(1);
  engine::BoxCollider* loose = Box("Loose", {0, 1.6f, 6}, {1, 1, 1});
  auto* body = loose->gameObject()->AddComponent<engine::Rigidbody>();
  // Without gravity the body stays in the line of fire and its speed along z comes from the shot.
  body->useGravity = false;
  Frames(1);
  ASSERT_TRUE(p.guns[0]->Fire());
  Frames(1);
  EXPECT_GT(body->velocity().z, 0.5f);
}

TEST_F(WeaponBehaviorTest, ShotsAlertSoldiersWithinHearing) {
  Floor();
  Player p = MakePlayer({0, 0, 0});
  struct Ear {
    float z, listen;
    bool alerted;
  };
  // Both soldiers stand at x 20. The first is sqrt(400 + 100), about 22.4 away and within its
  // range of 30; the second is about 44.7 away and must not hear the shot.
  const Ear ears[] = {{-10.0f, 30.0f, true}, {-40.0f, 30.0f, false}};
  std::vector<kit::NpcAI*> npcs;
  for (const Ear& e : ears) {
    // Facing away, so only hearing can wake them.
    engine::GameObject* g = engine::GameObject::Create("Soldier");
    g->SetLayer(kit::kLayerSoldier);
    g->transform()->SetPosition({20.0f, 0, e.z});
    g->transform()->SetRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    // Kept inactive while it is put together, so the parts wake with their fields set and with the
    // others already in place.
    g->SetActive(false);
    auto* cc = g->AddComponent<engine::CharacterController>();
    cc->radius = 0.4f;
    cc->height = 1.8f;
    cc->center = {0, 0.9f, 0};
    auto* ai = g->AddComponent<kit::NpcAI>();
    ai->listenRange = e.listen;
    ai->firstWaypoint = 0;
    g->AddComponent<kit::NpcAttack>();
    g->AddComponent<kit::CharacterDamage>();
    g->SetActive(true);
    npcs.push_back(ai);
  }
  Frames(5);
  // Both must still be idle here, or a change after the shot would prove nothing about hearing.
  for (kit::NpcAI* ai : npcs) ASSERT_EQ(ai->pose(), kit::NpcPose::Idle);
  ASSERT_TRUE(p.guns[0]->Fire());
  Frames(10);
  for (std::size_t i = 0; i < npcs.size(); ++i)
    EXPECT_EQ(npcs[i]->pose() != kit::NpcPose::Idle, ears[i].alerted) << i;
}

}  // namespace
}  // namespace shootertest
