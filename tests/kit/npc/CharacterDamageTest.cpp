/*
 * Soldiers are hurt here by direct calls to ApplyDamage, either on the damage part or through the
 * head and body volumes, and the tests check what reaches the host. The fixture hooks three host
 * callbacks that record into shared fields, so a test acts, steps frames where time matters and
 * then reads those fields. Cases that loop reset the fields themselves, because one world and one
 * fixture serve the whole loop.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "kit/npc/NpcRegistry.h"
#include "tests/kit/npc/SoldierWorld.h"

namespace kittest {
namespace {

class CharacterDamageTest : public SoldierWorld {
 protected:
  // The base SetUp comes first, since it builds the world and installs the host. The callbacks
  // capture this fixture and may run until the base TearDown takes the host away.
  void SetUp() override {
    SoldierWorld::SetUp();
    host.npcDied = [this](int f) { died.push_back(f); };
    host.enemyKilled = [this] { ++kills; };
    host.headShot = [this] { ++headShots; };
    Floor();
  }
  // Holds the faction of each reported death in order, so a test can check who died and how often
  // with one comparison.
  std::vector<int> died;
  int kills = 0;
  int headShots = 0;
};

// Stands in for the game's zombie explosion.
class BlastProbe : public engine::Component, public kit::DeathExplosion {
 public:
  // One time stamp per explosion: the size shows how often it went off, the value shows when.
  std::vector<double> calls;
  void PlayExplosion() override { calls.push_back(engine::Time::time()); }
};

// Faction 1 is the player's own side: its death is reported through npcDied but is no kill.
TEST_F(CharacterDamageTest, DeathReportsItsFactionOnceAndCountsOnlyEnemies) {
  for (int faction : {1, 3}) {
    died.clear();
    kills = 0;
    Soldier s = MakeSoldier("S", {0, 0, 0}, faction);
    s.damage->bodyStayTime = 2.0f;
    Frames(2, kStep);
    ASSERT_EQ(kit::NpcRegistry::Instance().Alive().size(), 1u);

    s.damage->ApplyDamage(60, {0, 0, 1}, {0, 0, -5}, nullptr, false, false);
    EXPECT_FALSE(s.damage->dead());
    EXPECT_TRUE(died.empty());
    s.damage->ApplyDamage(60, {0, 0, 1}, {0, 0, -5}, nullptr, false, false);
    EXPECT_TRUE(s.damage->dead());
    // Damage to the dead changes nothing and reports nothing.
    s.damage->ApplyDamage(60, {0, 0, 1}, {0, 0, -5}, nullptr, true, false);
    // Hit points are not clamped at zero: 100 - 60 - 60 = -20. A third hit that still counted
    // would leave -80.
    EXPECT_FLOAT_EQ(s.damage->hitPoints, -20.0f) << faction;
    EXPECT_EQ(died, std::vector<int>{faction});
    EXPECT_EQ(kills, faction == 1 ? 0 : 1);
    EXPECT_FALSE(s.ai->enabled());
    EXPECT_EQ(s.ai->pose(), kit::NpcPose::Die);
    EXPECT_TRUE(kit::NpcRegistry::Instance().Alive().empty());

    // The body lies for its stay time, then sinks away.
    engine::Ref<engine::GameObject> body(s.obj);
    // 1.9 s stops just short of the 2 s stay time. The next 1.5 s end at 3.4 s, which leaves room
    // for the sinking.
    RunFor(1.9, kStep);
    EXPECT_TRUE(body);
    RunFor(1.5, kStep);
    EXPECT_FALSE(body) << faction;
    EXPECT_EQ(died.size(), 1u);  // leaving the world is no second death
  }
}

// Destroying a soldier must still take it off the living list, yet must not look like a death to
// the host.
TEST_F(CharacterDamageTest, RemovedLivingSoldierIsNoDeath) {
  Soldier s = MakeSoldier("S", {0, 0, 0}, 3);
  Frames(1, kStep);
  engine::Destroy(s.obj);
  Frames(1, kStep);
  EXPECT_TRUE(died.empty());
  EXPECT_TRUE(kit::NpcRegistry::Instance().Alive().empty());
}

TEST_F(CharacterDamageTest, AddHitPointsRaisesBothValues) {
  Soldier s = MakeSoldier("S", {0, 0, 0}, 3);
  s.damage->hitPoints = 30.0f;  // already hurt
  s.damage->initialHitPoints = 100.0f;
  s.damage->AddHitPoints(40.0f);
  EXPECT_FLOAT_EQ(s.damage->hitPoints, 70.0f);
  EXPECT_FLOAT_EQ(s.damage->initialHitPoints, 140.0f);
  s.damage->AddHitPoints(-80.0f);  // low big-map levels take some away
  EXPECT_FLOAT_EQ(s.damage->hitPoints, -10.0f);
  EXPECT_FALSE(s.damage->dead());  // only damage kills
}

TEST_F(CharacterDamageTest, HeadLocationReportsAPlayersKillingShotOnce) {
  struct Case {
    const char* what;
    bool head, isPlayer, isExplosion;
    int faction;
    float damage;
    int headShots;
  };
  // A soldier has 100 hit points and the head doubles damage, so 60 to the head is 120 and kills,
  // while 10 is only 20. The body passes damage on unscaled, so its case needs 200.
  const Case cases[] = {
      {"player's shot kills through the head", true, true, false, 3, 60, 1},
      {"head shot that does not kill", true, true, false, 3, 10, 0},
      {"kill through the body", false, true, false, 3, 200, 0},
      {"another soldier's kill", true, false, false, 3, 60, 0},
      {"player's explosion", true, true, true, 3, 60, 0},
      {"an ally", true, true, false, 1, 60, 0},
  };
  for (const Case& c : cases) {
    headShots = 0;
    Soldier s = MakeSoldier(c.what, {0, 0, 0}, c.faction);
    kit::LocationDamage* where = c.head ? s.head : s.body;
    where->ApplyDamage(c.damage, {0, 0, 1}, {0, 0, -5}, nullptr, c.isPlayer, c.isExplosion);
    // Shots into the body that is already down never count again.
    where->ApplyDamage(c.damage, {0, 0, 1}, {0, 0, -5}, nullptr, c.isPlayer, c.isExplosion);
    EXPECT_EQ(headShots, c.headShots) << c.what;
    // The next soldier stands on the same spot, so this one has to be gone first.
    engine::Destroy(s.obj);
    Frames(1, kStep);
  }
}

TEST_F(CharacterDamageTest, LocationsScaleDamageIntoTheirSoldier) {
  Soldier s = MakeSoldier("S", {0, 0, 0}, 3);
  s.head->ApplyDamage(10, {0, 0, 1}, {0, 0, -5}, nullptr, true, false);
  EXPECT_FLOAT_EQ(s.damage->hitPoints, 80.0f);
  s.body->ApplyDamage(10, {0, 0, 1}, {0, 0, -5}, nullptr, true, false);
  EXPECT_FLOAT_EQ(s.damage->hitPoints, 70.0f);
  // A location pointed at another soldier's damage part feeds that one.
  Soldier other = MakeSoldier("Other", {5, 0, 0}, 3);
  // Damage follows the damagePart pointer and not the parent object, so the volume still hangs on
  // the first soldier while the second one loses 10.
  s.body->damagePart = other.damage;
  s.body->ApplyDamage(10, {0, 0, 1}, {0, 0, -5}, nullptr, true, false);
  EXPECT_FLOAT_EQ(other.damage->hitPoints, 90.0f);
  EXPECT_FLOAT_EQ(s.damage->hitPoints, 70.0f);
}

TEST_F(CharacterDamageTest, ExplodingSoldierBlowsUpOnceAfterItsBodyLay) {
  Soldier s = MakeSoldier("Zombie", {0, 0, 0}, 3);
  s.ai->exploding = true;
  s.damage->bodyStayTime = 10.0f;  // exploding soldiers do not lie that long
  auto* probe = s.obj->AddComponent<BlastProbe>();
  Frames(3, kStep);
  // No frame runs between this reading and the hit, so it is the exact time of death.
  const double deathTime = engine::Time::time();
  s.damage->ApplyDamage(500, {0, 0, 1}, {0, 0, -5}, nullptr, true, false);
  RunFor(1.25, kStep);
  EXPECT_TRUE(probe->calls.empty());
  RunFor(0.1, kStep);
  ASSERT_EQ(probe->calls.size(), 1u);
  // The two checks around it bracket the delay between 1.25 and 1.35 s. The tolerance is one and a
  // half steps, 0.03 s, as the blast can only happen on a frame.
  EXPECT_NEAR(probe->calls[0] - deathTime, 1.3, kStep * 1.5);
  // Its body goes soon after, not after bodyStayTime.
  engine::Ref<engine::GameObject> body(s.obj);
  RunFor(1.5, kStep);
  EXPECT_FALSE(body);
  EXPECT_EQ(died, std::vector<int>{3});
}

}  // namespace
}  // namespace kittest
