/*
 * Builds soldiers and props from JSON text and checks that the components take over the values.
 * The fixture registers the component types first, because the builder creates them from the type
 * names in the text. Build then makes the object tree, resolves references between its parts and
 * turns each reported error into a test failure. The tests read back a selection of fields; the
 * others are covered by the absence of errors.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/physics/PhysicsComponents.h"
#include "engine/res/ContentBuilder.h"
#include "kit/npc/RegisterNpcComponents.h"
#include "kit/npc/WaypointGroup.h"
#include "kit/props/Props.h"
#include "tests/kit/npc/SoldierWorld.h"

namespace kittest {
namespace {

class NpcContentTest : public SoldierWorld {
 protected:
  void SetUp() override {
    SoldierWorld::SetUp();
    // The types must be known before the first Build.
    engine::RegisterPhysicsComponents();
    kit::RegisterNpcComponents();
  }
  // Builds an entry; every field must be one the component knows.
  std::shared_ptr<engine::GameObject> Build(const char* text) {
    // Errors are collected, so one run reports all that the builder noted instead of stopping at
    // the first. Resolve comes after Build because a field such as waypointGroup names an object
    // that may appear later in the text. The returned pointer owns the tree, so callers must hold
    // it while they use its components.
    engine::ContentErrors errors;
    engine::ContentBuilder builder(errors, "test");
    auto root = builder.Build(nlohmann::json::parse(text));
    builder.Resolve(nullptr);
    for (auto& e : errors.list) ADD_FAILURE() << e;
    return root;
  }
};

TEST_F(NpcContentTest, SoldierTemplateReadsEveryFieldByItsName) {
  auto root = Build(R"({"name": "Enemy_Rifle", "layer": 13, "components": [
      {"type": "NpcAI", "factionNum": 1, "firstWaypoint": 2, "waypointGroup": "Route",
       "huntPlayer": true, "listenRange": 11, "sightRange": 22, "fov": 90, "shootRange": 33,
       "attackRange": 44, "meleeRange": 1.2, "walkSpeed": 1.5, "runSpeed": 5, "eyeHeight": 1.5,
       "zombie": true, "exploding": true, "air": true, "seekCover": false, "turnSpeed": 200,
       "gravity": 15, "burstPause": 2, "coverRadius": 4, "airRadius": 9, "memory": 3},
      {"type": "NpcAttack", "damage": 7, "fireRate": 0.2, "burst": 5, "inaccuracy": 1,
       "melee": true, "fireSound": "Sounds/Shot_Rifle", "range": 90, "force": 3},
      {"type": "CharacterDamage", "hitPoints": 150, "bodyStayTime": 3},
      {"type": "BodyRemover", "bodyStayTime": 4, "sinkTime": 0.5, "sinkDepth": 1}],
    "children": [
      {"name": "Route", "components": [{"type": "WaypointGroup", "loop": false}],
       "children": [{"name": "A", "position": [1, 0, 0]}, {"name": "B", "position": [2, 0, 0]}]},
      {"name": "Head", "layer": 25, "components": [
        {"type": "LocationDamage", "damageMultiplier": 2.5, "headShotSound": "Sounds/Pickup",
         "damagePart": "."}]}]})");
  ASSERT_TRUE(root);
  auto* ai = root->GetComponent<kit::NpcAI>();
  ASSERT_TRUE(ai);
  EXPECT_EQ(ai->factionNum, 1);
  EXPECT_EQ(ai->firstWaypoint, 2);
  // The text holds just the name "Route"; a pointer here shows that the name was resolved to the
  // WaypointGroup on that child. Its two points are the children A and B.
  ASSERT_TRUE(ai->waypointGroup);
  EXPECT_FALSE(ai->waypointGroup->loop);
  EXPECT_EQ(ai->waypointGroup->Points().size(), 2u);
  EXPECT_TRUE(ai->huntPlayer && ai->zombie && ai->exploding && ai->air);
  EXPECT_FALSE(ai->seekCover);
  EXPECT_FLOAT_EQ(ai->attackRange, 44.0f);
  EXPECT_FLOAT_EQ(ai->memory, 3.0f);
  EXPECT_FLOAT_EQ(root->GetComponent<kit::NpcAttack>()->damage, 7.0f);
  EXPECT_EQ(root->GetComponent<kit::NpcAttack>()->burst, 5);
  auto* cd = root->GetComponent<kit::CharacterDamage>();
  EXPECT_FLOAT_EQ(cd->hitPoints, 150.0f);
  // The text gives only hitPoints, so the starting value has to follow it. No frame is run in
  // between.
  EXPECT_FLOAT_EQ(cd->initialHitPoints, 150.0f);  // starts at full health
  auto* head = engine::FindDeepChild(root.get(), "Head")->GetComponent<kit::LocationDamage>();
  EXPECT_FLOAT_EQ(head->damageMultiplier, 2.5f);
  // The "." in damagePart leads to the entry's root, not to the head itself, which has no
  // CharacterDamage.
  EXPECT_EQ(head->character(), cd);
}

// Fruit and Piece are not read back; a misspelt or unknown field in them shows up as a failure
// inside Build.
TEST_F(NpcContentTest, PropsReadEveryFieldByItsName) {
  auto root = Build(R"({"name": "Props", "children": [
      {"name": "Barrel", "components": [{"type": "ExplosiveObject", "hitPoints": 5,
        "explosionDamage": 120, "radius": 4, "blastForce": 9, "delay": 0.3,
        "explosionSound": "Sounds/Explosion_1", "destroyOnExplode": false, "playerCaused": true}]},
      {"name": "Crate", "components": [{"type": "BreakableObject", "hitPoints": 12,
        "breakSound": "Sounds/Pickup", "debrisCount": 2, "debrisLife": 3}]},
      {"name": "Fruit", "components": [{"type": "FallingFruit", "mass": 0.3}]},
      {"name": "Mine", "components": [{"type": "MineExplosion", "explosionDamage": 90,
        "radius": 3, "blastForce": 5, "explosionSound": "Sounds/Explosion_2"}]},
      {"name": "Piece", "components": [{"type": "Debris", "life": 2}]}]})");
  ASSERT_TRUE(root);
  auto* barrel = engine::FindDeepChild(root.get(), "Barrel")->GetComponent<kit::ExplosiveObject>();
  // Values are picked from three of the five props, among them a number, a flag and a count.
  EXPECT_FLOAT_EQ(barrel->delay, 0.3f);
  EXPECT_FALSE(barrel->destroyOnExplode);
  EXPECT_EQ(
      engine::FindDeepChild(root.get(), "Crate")->GetComponent<kit::BreakableObject>()->debrisCount,
      2);
  EXPECT_FLOAT_EQ(
      engine::FindDeepChild(root.get(), "Mine")->GetComponent<kit::MineExplosion>()->radius, 3.0f);
}

}  // namespace
}  // namespace kittest
