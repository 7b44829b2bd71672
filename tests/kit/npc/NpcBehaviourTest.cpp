/*
 * Soldiers run their own AI here while the tests step frames and watch position, pose, mode,
 * target and hit points. Most scenes pair the soldier under test with a harmless, sturdy dummy, so
 * that the outcome depends on one side only. Loops add up what was seen over many frames, because
 * a state such as hiding may last just a moment. Frame limits are counts of 0.02 s steps, so 60 *
 * 50 frames are 60 s of game time. Tests with several cases rebuild the world, reseed the random
 * numbers and clear the soldier registry before each one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene3d/Camera.h"
#include "kit/npc/NpcRegistry.h"
#include "kit/npc/NpcSenses.h"
#include "kit/npc/WaypointGroup.h"
#include "kit/shooter/CameraControl.h"
#include "kit/shooter/PlayerController.h"
#include "kit/shooter/ShooterLayers.h"
#include "tests/kit/npc/SoldierWorld.h"

namespace kittest {
namespace {

class NpcBehaviourTest : public SoldierWorld {
 protected:
  void SetUp() override {
    SoldierWorld::SetUp();
    host.npcDied = [this](int f) { died.push_back(f); };
    Floor();
  }
  // A target that takes hits but never fires back.
  static Soldier Dummy(const glm::vec3& feet, int faction, float yaw = 0.0f) {
    // Zero damage keeps it from hurting anyone, zero speeds pin it to its place, and 100000 hit
    // points outlast the longest test. A test that needs it to move sets the speeds again
    // afterwards.
    Soldier s = MakeSoldier("Dummy", feet, faction, yaw);
    s.attack->damage = 0.0f;
    s.damage->hitPoints = s.damage->initialHitPoints = 100000.0f;
    s.ai->walkSpeed = s.ai->runSpeed = 0.0f;
    return s;
  }
  // Ignores height, so a flyer 8 up and 14 behind its target is 14 away, not 16.1.
  static float Flat(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
  }
  std::vector<int> died;
};

TEST_F(NpcBehaviourTest, PatrolsItsRouteFromTheFirstWaypointInOrder) {
  engine::GameObject* route = engine::GameObject::Create("Route");
  auto* group = route->AddComponent<kit::WaypointGroup>();
  const std::vector<glm::vec3> points = {{0, 0, 6}, {6, 0, 6}, {6, 0, 0}};
  for (std::size_t i = 0; i < points.size(); ++i) {
    engine::GameObject* p = engine::GameObject::Create("P" + std::to_string(i), route->transform());
    p->transform()->SetPosition(points[i]);
  }
  Soldier s = MakeSoldier("Walker", {0, 0, 0}, 3);
  s.ai->waypointGroup = group;
  // Waypoints are counted from one here, so 2 means points[1]; MakeSoldier's 0 stands for no
  // route.
  s.ai->firstWaypoint = 2;  // starts towards the second point
  std::vector<int> visits;
  bool walked = false;
  for (int frame = 0; frame < 60 * 50 && visits.size() < 5; ++frame) {
    Frames(1, kStep);
    walked |= s.ai->pose() == kit::NpcPose::Walk;
    // A visit counts within 0.7 of a point, and only if the last visit was to another one. Without
    // that second test, each frame spent near a point would add an entry.
    for (int i = 0; i < 3; ++i)
      if (Flat(s.obj->transform()->position(), points[i]) < 0.7f &&
          (visits.empty() || visits.back() != i))
        visits.push_back(i);
  }
  // Five visits are enough to show the order and the wrap from the last point back to the first.
  EXPECT_EQ(visits, (std::vector<int>{1, 2, 0, 1, 2}));
  EXPECT_TRUE(walked);
  EXPECT_EQ(s.ai->mode(), kit::NpcMode::Patrol);
}

// The volumes sit inside their soldier's own capsule, so if these layers collided, the soldier
// would be pushed by its own head and body.
TEST_F(NpcBehaviourTest, NoSidesHitVolumesBlockCapsulesOrBodies) {
  Dummy({0, 0, 0}, 2);
  auto& physics = engine::Physics::Instance();
  for (int hit : {kit::kLayerEnemyHit, kit::kLayerAllyHit})
    for (int other : {engine::kLayerDefault, kit::kLayerPlayer, kit::kLayerSoldier,
                      kit::kLayerEnemyHit, kit::kLayerAllyHit})
      EXPECT_FALSE(physics.GetLayerCollision(hit, other)) << hit << " with " << other;
}

TEST_F(NpcBehaviourTest, SeesOpponentsInViewAndInTheOpenOnly) {
  struct Case {
    const char* what;
    glm::vec3 opponent;
    bool wall;
    int faction;
    bool sees;
  };
  // Each refusal has a single cause: the wall stands halfway at z = 6, the opponent at z = -12 is
  // 180 degrees off a view that reaches 60 to each side, and 30 is beyond the sight range of 25.
  const Case cases[] = {
      {"in the open", {0, 0, 12}, false, 1, true},
      {"behind a wall", {0, 0, 12}, true, 1, false},
      {"behind its back", {0, 0, -12}, false, 1, false},
      {"out of sight range", {0, 0, 30}, false, 1, false},
      {"same side", {0, 0, 12}, false, 3, false},
  };
  for (const Case& c : cases) {
    Clean();
    engine::Random::Seed(5);
    // Soldiers of the last case must not stay listed, or the watcher could pick one of them as its
    // target.
    kit::NpcRegistry::Instance().Clear();
    Floor();
    if (c.wall) WallAcrossX(0, 6);
    Soldier watcher = Dummy({0, 0, 0}, 3);
    watcher.ai->sightRange = 25.0f;
    watcher.ai->fov = 120.0f;
    // Turned to face +x, across the line between the two, so it does not look at the watcher. At
    // 12 or more it is also outside the watcher's hearing range of 4.
    Soldier other = Dummy(c.opponent, c.faction, 90.0f);
    RunFor(0.5, kStep);
    EXPECT_EQ(watcher.ai->target(), c.sees ? other.obj : nullptr) << c.what;
    EXPECT_EQ(watcher.ai->mode() == kit::NpcMode::Combat, c.sees) << c.what;
  }
}

TEST_F(NpcBehaviourTest, HearingAShotTurnsItTowardsTheShooter) {
  Soldier listener = Dummy({0, 0, 0}, 3);  // facing +z, away from the shooter
  listener.ai->listenRange = 30.0f;
  // Dummy left it unable to move; it gets its walk back so that it can act on what it hears.
  listener.ai->walkSpeed = 2.0f;
  Soldier shooter = MakeSoldier("Shooter", {0, 0, -15}, 1);
  shooter.attack->damage = 0.0f;
  RunFor(4.0, kStep);
  EXPECT_EQ(listener.ai->target(), shooter.obj);
}

// The damage values settle the winner: at 100 hit points each, the ally needs 9 body hits (9 * 12
// = 108) and the enemy 34 (34 * 3 = 102).
TEST_F(NpcBehaviourTest, TwoSidesFightUntilOneIsDead) {
  Soldier ally = MakeSoldier("Ally", {0, 0, 0}, 1);
  ally.attack->damage = 12.0f;
  Soldier enemy = MakeSoldier("Enemy", {2, 0, 18}, 3, 180.0f);
  enemy.attack->damage = 3.0f;
  for (int frame = 0; frame < 60 * 50 && died.empty(); ++frame) Frames(1, kStep);
  EXPECT_EQ(died, std::vector<int>{3});
  EXPECT_TRUE(enemy.damage->dead());
  EXPECT_FALSE(ally.damage->dead());
  EXPECT_LT(ally.damage->hitPoints, 100.0f);  // it was shot at too
  EXPECT_TRUE(ally.ai->IsAlive());
  // With nobody left it stops fighting.
  RunFor(1.0, kStep);
  EXPECT_EQ(ally.ai->target(), nullptr);
  EXPECT_NE(ally.ai->mode(), kit::NpcMode::Combat);
}

TEST_F(NpcBehaviourTest, BetweenBurstsItTakesCoverOrStrafes) {
  // A crate to hide behind; without cover seeking the open ground is used to strafe.
  for (bool cover : {true, false}) {
    Clean();
    engine::Random::Seed(9);
    kit::NpcRegistry::Instance().Clear();
    Floor();
    // The crate's top is at 1.4, above the point 1 over the feet from which the sight line is
    // tested below, so standing behind it counts as hidden.
    if (cover) Box("Crate", {3, 0.7f, 2}, {2, 1.4f, 0.8f});
    Soldier target = Dummy({0, 0, 20}, 1, 180.0f);
    Soldier shooter = MakeSoldier("Shooter", {0, 0, 0}, 3);
    shooter.ai->seekCover = cover;
    bool hidden = false;
    float sideways = 0.0f;
    for (int frame = 0; frame < 60 * 6; ++frame) {
      Frames(1, kStep);
      const glm::vec3 p = shooter.obj->transform()->position();
      hidden |= !kit::senses::LineOfSight(p + glm::vec3(0, 1, 0), target.ai->eyePosition());
      // Keeps the largest distance from the line between the two, as the soldier may be back on it
      // when the loop ends.
      sideways = std::max(sideways, std::abs(p.x));
    }
    EXPECT_LT(target.damage->hitPoints, target.damage->initialHitPoints) << cover;
    // Works both ways: with the crate it must have been out of sight at least once, and on open
    // ground never, as nothing there blocks the line.
    EXPECT_EQ(hidden, cover);
    EXPECT_GT(sideways, 0.8f) << cover;  // it did not stand still
  }
}

TEST_F(NpcBehaviourTest, ZombieRunsInAndStrikesInMelee) {
  Soldier victim = Dummy({0, 0, 14}, 1, 180.0f);
  Soldier zombie = MakeSoldier("Zombie", {0, 0, 0}, 3);
  zombie.ai->zombie = true;
  zombie.ai->runSpeed = 5.0f;
  zombie.attack->damage = 10.0f;
  zombie.attack->fireRate = 1.0f;
  bool ran = false;
  double firstHit = -1.0;
  for (int frame = 0; frame < 60 * 8; ++frame) {
    Frames(1, kStep);
    ran |= zombie.ai->pose() == kit::NpcPose::Run;
    // Taken only once, at the first loss. It stays at -1 if no blow lands, which the assertion
    // after the loop catches.
    if (firstHit < 0 && victim.damage->hitPoints < victim.damage->initialHitPoints)
      firstHit = engine::Time::time();
  }
  EXPECT_TRUE(ran);
  ASSERT_GT(firstHit, 0.0);
  const float lost = victim.damage->initialHitPoints - victim.damage->hitPoints;
  // One 10-point blow a second from the first one on, and never a shot.
  const int blows = static_cast<int>(engine::Time::time() - firstHit) + 1;
  // For example, a first hit at 3.0 s and an end at 9.6 s give 6 full seconds plus the first blow,
  // so 7 blows and 70 points. One blow more or less is allowed for the timing.
  EXPECT_NEAR(lost, 10.0f * blows, 10.0f);
  EXPECT_EQ(static_cast<int>(lost) % 10, 0);
  EXPECT_LT(Flat(zombie.obj->transform()->position(), victim.obj->transform()->position()),
            zombie.ai->meleeRange + 0.05f);
}

TEST_F(NpcBehaviourTest, HunterFindsThePlayerBehindWalls) {
  // The player: a capsule on layer 11, known through the main camera.
  engine::GameObject* player = engine::GameObject::Create("Player");
  player->SetLayer(kit::kLayerPlayer);
  player->SetTag("Player");
  player->transform()->SetPosition({0, 0, 16});
  auto* capsule = player->AddComponent<engine::CharacterController>();
  capsule->center = {0, 1, 0};
  auto* pc = player->AddComponent<kit::PlayerController>();
  engine::GameObject* cam = engine::GameObject::Create("Camera", player->transform());
  cam->SetTag("MainCamera");
  cam->transform()->localPosition = {0, 1.6f, 0};
  cam->AddComponent<engine::Camera>();
  cam->AddComponent<kit::CameraControl>()->playerObj = player;
  // The wall is 10 wide and halfway to the player, so the hunter starts without a clear view and
  // has to come round it.
  WallAcrossX(0, 8, 10.0f);

  Soldier hunter = MakeSoldier("Hunter", {0, 0, 0}, 3);
  hunter.ai->huntPlayer = true;
  hunter.attack->damage = 5.0f;
  // Stops at the first lost hit point; the limit is 900 frames, or 18 s.
  for (int frame = 0; frame < 60 * 15 && pc->hitPoints >= 100.0f; ++frame) Frames(1, kStep);
  EXPECT_LT(pc->hitPoints, 100.0f);
  EXPECT_EQ(hunter.ai->target(), player);
}

TEST_F(NpcBehaviourTest, AirUnitKeepsItsHeightWhileCirclingAndShooting) {
  Soldier target = Dummy({0, 0, 0}, 1);
  Soldier heli = MakeSoldier("Heli", {0, 8, -14}, 3);
  heli.ai->air = true;
  heli.ai->airRadius = 10.0f;
  heli.ai->listenRange = 30.0f;
  // Both start outside the possible heights, so the first frame replaces them.
  float lowest = 100.0f, highest = -100.0f;
  const glm::vec3 start = heli.obj->transform()->position();
  float travelled = 0.0f;
  for (int frame = 0; frame < 60 * 8; ++frame) {
    Frames(1, kStep);
    const glm::vec3 p = heli.obj->transform()->position();
    lowest = std::min(lowest, p.y);
    highest = std::max(highest, p.y);
    travelled = std::max(travelled, Flat(p, start));
  }
  EXPECT_GT(lowest, 7.7f);
  EXPECT_LT(highest, 8.3f);
  EXPECT_GT(travelled, 5.0f);  // it circles, it does not hover
  EXPECT_LT(target.damage->hitPoints, target.damage->initialHitPoints);
  // It starts 14 away on the flat, outside the accepted 7.5 to 12.5, so it must have closed in to
  // its circle.
  EXPECT_NEAR(Flat(heli.obj->transform()->position(), target.obj->transform()->position()), 10.0f,
              2.5f);
}

}  // namespace
}  // namespace kittest
