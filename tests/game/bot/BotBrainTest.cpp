// The bot's decisions on small worlds: finding and killing enemies, aim, bursts, reloads,
// healing, grenades, zombies and the bomb zone.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/bot/BotBrain.h"
#include "tests/game/bot/BotTestWorld.h"

using bottest::Box;
using bottest::Sim;

namespace {

using BotBrainTest = ::testing::Test;

// Tests the brain in two ways. Behaviour over time goes through Step or RunUntil, and the tests
// read back position, aim, shots and the last command; single decisions take the simulated senses,
// overwrite the fields under test and call Think directly. This helper gives the signed horizontal
// angle from the view to a target, positive to the right: atan2 of the right and forward parts,
// with the target's height dropped. A target 5 to the right and 5 ahead of a level view gives 45
// degrees.
float YawErrorTo(const Sim& sim, glm::vec3 target) {
  const glm::vec3 to = target - sim.Eye();
  const glm::vec3 f = sim.Forward();
  return glm::degrees(std::atan2(glm::dot(glm::vec3(to.x, 0, to.z), sim.Right()),
                                 glm::dot(glm::vec3(to.x, 0, to.z), glm::vec3(f.x, 0, f.z))));
}

TEST_F(BotBrainTest, ClearsEnemiesBehindAWallAlongTheWaypoints) {
  Sim sim;
  // A wall across the middle with a gap at its east end; the route goes through the gap.
  sim.world.boxes.push_back({{-20, 0, 9}, {6, 3, 11}});
  sim.world.boxes.push_back({{10, 0, 9}, {20, 3, 11}});
  // The gap runs from x = 6 to x = 10, so the waypoints at x = 8 cross the wall line through its
  // middle.
  sim.brain.Graph().Build({{{0, 0, 2}, {8, 0, 4}, {8, 0, 16}, {0, 0, 18}}}, sim.world);
  sim.AddEnemy({-2, 0, 20});
  sim.AddEnemy({3, 0, 22});
  // Neither chest may be visible from the start, or the bot could win without moving and the route
  // would go untested.
  for (auto& e : sim.enemies) ASSERT_FALSE(sim.world.Clear(sim.Eye(), e.contact.chest));
  float eastMost = 0.0f;
  EXPECT_TRUE(sim.RunUntil(60.0f, [&] {
    eastMost = std::max(eastMost, sim.position.x);
    return sim.enemies.empty();
  }));
  EXPECT_EQ(sim.kills, 2);
  // The bound is just short of the gap's edge at 6, so shooting through the gap without crossing
  // it also passes.
  EXPECT_GT(eastMost, 5.0f) << "went for the gap";
}

TEST_F(BotBrainTest, TurnsTowardsTheChestWithALagAndSettles) {
  Sim sim;
  sim.AddEnemy({10, 0, 0});  // 90 degrees to the right
  sim.Step();
  EXPECT_GT(sim.yaw, 0.0f);
  EXPECT_LT(sim.yaw, 30.0f) << "turns over several frames, not in one";
  ASSERT_TRUE(sim.RunUntil(
      1.5f, [&] { return std::fabs(YawErrorTo(sim, sim.enemies[0].contact.chest)) < 1.5f; }));
  // Pitch follows the chest height as well.
  const glm::vec3 to = sim.enemies[0].contact.chest - sim.Eye();
  // Pitch is the arcsine of the height difference over the full distance, so it is negative for a
  // chest below the eye.
  EXPECT_NEAR(sim.pitch, glm::degrees(std::asin(to.y / glm::length(to))), 1.5f);
}

TEST_F(BotBrainTest, ShootsInBurstsAndOnlyWithAClearLine) {
  struct Case {
    const char* name;
    bool wall;
    bool allyInLine;
    bool expectFire;
  };
  for (const Case& c : {Case{"open", false, false, true}, Case{"wall", true, false, false},
                        Case{"ally in the line", false, true, false}}) {
    SCOPED_TRACE(c.name);
    // Seeding inside the loop gives each case the same random draws, whatever the case before it
    // used up.
    engine::Random::Seed(1);
    Sim sim;
    sim.AddEnemy({0, 0, 12});
    sim.enemies[0].hitPoints = 1e9f;  // keep it standing
    if (c.wall) sim.world.boxes.push_back({{-3, 0, 5}, {3, 3, 6}});
    // The ally stands halfway to the enemy and only 0.2 off the line, so a shot at the enemy would
    // pass right by it.
    if (c.allyInLine) sim.allies.push_back({99, {0.2f, 0, 6}, {0.2f, 1.4f, 6}, false});
    int holdFrames = 0, bursts = 0;
    bool wasHolding = false;
    for (int i = 0; i < 240; ++i) {
      sim.Step();
      // Standing still keeps this about aim and fire, not walking.
      if (c.allyInLine || c.wall) sim.position = {0, 0, 0};
      if (sim.last.fireHold) ++holdFrames;
      // Counts the frames where holding begins, so fire held on frames 1 to 10 and 15 to 20 is two
      // bursts. It has to come before wasHolding is updated.
      if (sim.last.fireHold && !wasHolding) ++bursts;
      wasHolding = sim.last.fireHold;
    }
    if (c.expectFire) {
      EXPECT_GE(bursts, 3) << "several bursts in 4 s";
      // Of 240 frames, at least 21 must be without fire.
      EXPECT_LT(holdFrames, 220) << "pauses between bursts";
      EXPECT_GT(sim.shots, 10);
    } else {
      EXPECT_EQ(holdFrames, 0);
      EXPECT_EQ(sim.shots, 0);
    }
  }
}

TEST_F(BotBrainTest, ReloadsWhenTheMagazineRunsLow) {
  struct Case {
    const char* name;
    int magazine, reserve;
    bool reloading, enemyInView, expectReload;
  };
  // With 6 rounds left, only the enemy in view decides: reload when alone, keep fighting
  // otherwise. An empty magazine reloads even in a fight, provided there is a reserve and no
  // reload is running.
  const Case cases[] = {
      {"empty", 0, 60, false, true, true},
      {"empty, no reserve", 0, 0, false, true, false},
      {"already reloading", 0, 60, true, true, false},
      {"low while fighting", 6, 60, false, true, false},
      {"low with nobody in view", 6, 60, false, false, true},
      {"full", 30, 60, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sim sim;
    if (c.enemyInView) sim.AddEnemy({0, 0, 10});
    auto senses = sim.Senses();
    senses.magazine = c.magazine;
    senses.reserve = c.reserve;
    senses.reloading = c.reloading;
    const auto cmd = sim.brain.Think(senses, sim.world);
    EXPECT_EQ(cmd.reloadPress, c.expectReload);
    if (cmd.reloadPress) {
      EXPECT_FALSE(cmd.fireHold);
    }
  }
}

TEST_F(BotBrainTest, HealsWithAKitWhenLowAndNotAgainAtOnce) {
  struct Case {
    float health;
    int kits;
    bool expectHeal;
  };
  for (const Case& c : {Case{30, 1, true}, Case{30, 0, false}, Case{60, 2, false}}) {
    SCOPED_TRACE(testing::Message() << c.health << " hp, " << c.kits << " kits");
    Sim sim;
    auto senses = sim.Senses();
    senses.health = c.health;
    senses.medkits = c.kits;
    EXPECT_EQ(sim.brain.Think(senses, sim.world).heal, c.expectHeal);
    if (c.expectHeal) {
      // The same senses go in again, with health still 30 and a kit still there, so the brain
      // itself must remember that it has just healed.
      EXPECT_FALSE(sim.brain.Think(senses, sim.world).heal);
    }
  }
}

TEST_F(BotBrainTest, ThrowsGrenadesAtGroupsOnly) {
  struct Case {
    const char* name;
    int enemies, grenades;
    bool expectThrow;
  };
  for (const Case& c : {Case{"group", 3, 2, true}, Case{"lone soldier", 1, 2, false},
                        Case{"no grenades", 3, 0, false}}) {
    SCOPED_TRACE(c.name);
    engine::Random::Seed(1);
    Sim sim;
    sim.grenades = c.grenades;
    for (int i = 0; i < c.enemies; ++i) {
      // Three enemies stand at x = 0, 1.5 and 3, close enough together to count as a group.
      sim.AddEnemy({static_cast<float>(i) * 1.5f, 0, 16});
      // Without this the rifle could thin out the group before a grenade is thrown.
      sim.enemies.back().hitPoints = 1e9f;
    }
    bool threw = false;
    float pitchWhileHolding = 0.0f;
    for (int i = 0; i < 600 && !threw; ++i) {
      sim.Step();
      sim.position = {0, 0, 0};
      if (sim.last.grenadeHold) {
        threw = true;
        EXPECT_FALSE(sim.last.fireHold);
      }
    }
    EXPECT_EQ(threw, c.expectThrow);
    if (threw) {
      // The throw is lobbed: the aim rises above the chests while the pin is pulled.
      for (int i = 0; i < 30 && sim.last.grenadeHold; ++i) sim.Step();
      pitchWhileHolding = sim.pitch;
      EXPECT_GT(pitchWhileHolding, 5.0f);
    }
  }
}

TEST_F(BotBrainTest, BacksAwayFromAZombieWhileShooting) {
  Sim sim;
  sim.AddEnemy({0, 0, 4}, true, 1.0f);
  sim.enemies[0].hitPoints = 1e9f;
  bool retreated = false;
  for (int i = 0; i < 120; ++i) {
    sim.Step();
    // Kept once seen, as the mode may have changed again by the last frame.
    retreated = retreated || sim.brain.mode() == game::BotBrain::Mode::Retreat;
  }
  EXPECT_TRUE(retreated);
  // The zombie was placed 4 away, so the gap must have grown by the end.
  EXPECT_GT(glm::distance(sim.position, sim.enemies[0].contact.position), 4.0f);
  EXPECT_GT(sim.shots, 5);
}

TEST_F(BotBrainTest, HoldsTheBombZoneAndStepsOutAndBackAfterAHit) {
  Sim sim;
  sim.bomb = glm::vec3(6, 0, 8);
  auto inZone = [&] {
    // Uses 90% of the radius, so standing right on the edge does not count as inside.
    return glm::length(glm::vec2(sim.position.x - 6, sim.position.z - 8)) < sim.bombRadius * 0.9f;
  };
  ASSERT_TRUE(sim.RunUntil(10.0f, inZone));
  // It stays there: ten seconds uninterrupted is what defuses it.
  for (int i = 0; i < 600; ++i) {
    sim.Step();
    ASSERT_TRUE(inZone()) << "left the zone at frame " << i;
  }
  // The drop in health between two steps is the only sign of the hit that the test gives.
  sim.health -= 10.0f;  // a hit stops the defusing
  ASSERT_TRUE(sim.RunUntil(5.0f, [&] { return !inZone(); }));
  EXPECT_TRUE(sim.RunUntil(5.0f, inZone)) << "comes back in";
}

TEST_F(BotBrainTest, ClearsEnemiesInSightBeforeHoldingTheBombZone) {
  // Every hit resets the defusing: soldiers guarding the bomb are fought first.
  Sim sim;
  sim.bomb = glm::vec3(0, 0, 12);
  sim.AddEnemy({3, 0, 20});
  sim.AddEnemy({-4, 0, 22});
  auto inZone = [&] {
    return glm::length(glm::vec2(sim.position.x, sim.position.z - 12)) < sim.bombRadius * 0.9f;
  };
  bool enteredWithEnemies = false;
  ASSERT_TRUE(sim.RunUntil(30.0f, [&] {
    // The enemies stand beyond the bomb, so simply walking at them could lead into the zone.
    // Checking on every call catches even a brief entry while one is alive.
    enteredWithEnemies = enteredWithEnemies || (inZone() && !sim.enemies.empty());
    return sim.enemies.empty();
  }));
  EXPECT_FALSE(enteredWithEnemies);
  EXPECT_TRUE(sim.RunUntil(10.0f, inZone)) << "goes for the bomb once they are down";
}

TEST_F(BotBrainTest, KeepsTheCrosshairOnAMovingTarget) {
  // A target crossing at 8 m/s 20 m away turns the bearing by some 23 degrees a second.
  Sim sim;
  sim.AddEnemy({-10, 0, 20});
  sim.enemies[0].hitPoints = 1e9f;
  float worst = 0.0f;
  for (int i = 0; i < 150; ++i) {
    sim.enemies[0].contact.position.x += 8.0f * sim.dt;
    // Position and chest are separate fields, so the chest must be moved too or the aim point
    // would stay behind.
    sim.enemies[0].contact.chest = sim.enemies[0].contact.position + glm::vec3(0, 1.2f, 0);
    sim.Step();
    sim.position = {0, 0, 0};
    // The first 90 frames are left for turning onto the target; the worst error is taken over the
    // last 60.
    if (i >= 90) worst = std::max(worst, std::fabs(YawErrorTo(sim, sim.enemies[0].contact.chest)));
  }
  // At about 23 degrees a second and 60 frames a second, trailing by two frames would be an error
  // of about 0.77 degrees and fail.
  EXPECT_LT(worst, 0.5f) << "follows the target rather than trailing it";
  EXPECT_GT(sim.shots, 10);
}

TEST_F(BotBrainTest, AimsDownTheSightsAtDistantTargetsOnly) {
  struct Case {
    const char* name;
    float distance;
    bool canZoom, scoped, expectZoom;
  };
  // The first and last rows share a distance and differ only in canZoom, while the first two
  // differ only in distance. The switch-over therefore lies somewhere between 4 and 20, and the
  // test does not pin it down further.
  const Case cases[] = {
      {"far", 20, true, false, true},
      {"close", 4, true, false, false},
      {"gun without sights", 20, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sim sim;
    sim.AddEnemy({0, 0, c.distance});
    auto senses = sim.Senses();
    senses.canZoom = c.canZoom;
    senses.scoped = c.scoped;
    EXPECT_EQ(sim.brain.Think(senses, sim.world).zoomHold, c.expectZoom);
  }
}

}  // namespace
