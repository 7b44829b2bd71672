/*
 * Props that react to damage are built from single boxes or spheres, hit directly or through
 * kit::DamageProp, and then followed over time. Many of them destroy their own object, so the
 * tests take an engine::Ref beforehand and ask that instead of the raw component pointer. Waits
 * are chosen just below and just above the delay or lifetime in question.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "kit/npc/NpcRegistry.h"
#include "kit/npc/WaypointGroup.h"
#include "kit/props/Debris.h"
#include "kit/props/Props.h"
#include "tests/kit/npc/SoldierWorld.h"

namespace kittest {
namespace {

class PropsTest : public SoldierWorld {
 protected:
  void SetUp() override {
    SoldierWorld::SetUp();
    Floor();
  }
  template <class T>
  static T* Prop(const std::string& name, const glm::vec3& at, glm::vec3 size = glm::vec3(1.0f)) {
    // The collider is in place before the component is added, so the prop has its shape from the
    // start.
    return Box(name, at, size)->gameObject()->AddComponent<T>();
  }
  // Goes through every object in the world, because the pieces are separate objects that outlive
  // the crate.
  static int CountDebris() {
    int n = 0;
    engine::World::Instance().ForEachObject([&](engine::GameObject& g) {
      if (g.GetComponent<kit::Debris>()) ++n;
    });
    return n;
  }
};

TEST_F(PropsTest, ExplosiveGoesOffAfterItsDelayAndSetsOffItsNeighbour) {
  auto* barrel = Prop<kit::ExplosiveObject>("Barrel", {0, 0.5f, 0});
  barrel->hitPoints = 20.0f;
  barrel->delay = 0.5f;
  auto* neighbour = Prop<kit::ExplosiveObject>("Neighbour", {3, 0.5f, 0});
  Soldier s = MakeSoldier("S", {0, 0, 4}, 3);
  engine::Ref<engine::GameObject> barrelObj(barrel->gameObject());
  engine::Ref<engine::GameObject> neighbourObj(neighbour->gameObject());

  // 15 of 20 leaves 5, so the barrel stays unlit; the second 15 takes it below zero and lights it.
  barrel->ApplyDamage(15.0f);
  Frames(1, kStep);
  EXPECT_FALSE(barrel->ignited());
  barrel->ApplyDamage(15.0f);
  EXPECT_TRUE(barrel->ignited());
  barrel->ApplyDamage(100.0f);  // already lit: nothing more
  RunFor(0.4, kStep);
  // Still short of the 0.5 s delay, so the barrel exists and its pointer may be used. After the
  // next 0.2 s only the Refs are asked.
  EXPECT_FALSE(barrel->exploded());
  EXPECT_FALSE(s.damage->dead());
  RunFor(0.2, kStep);
  EXPECT_FALSE(barrelObj);
  EXPECT_FALSE(neighbourObj);  // its blast took the neighbour's hit points
  EXPECT_TRUE(s.damage->dead());
}

TEST_F(PropsTest, HiddenExplosiveComesBackWholeWhenReused) {
  auto* shell = Prop<kit::ExplosiveObject>("Shell", {0, 0.5f, 0});
  // Hides the object instead of destroying it, so the same one can be used again.
  shell->destroyOnExplode = false;
  shell->hitPoints = 10.0f;
  shell->ApplyDamage(11.0f);
  // No frame has run: with no delay set, the explosion happens inside ApplyDamage.
  EXPECT_TRUE(shell->exploded());
  EXPECT_FALSE(shell->gameObject()->activeSelf());
  shell->gameObject()->SetActive(true);
  EXPECT_FALSE(shell->exploded());
  // The hit left -1, so switching the object on again has to bring back the 10 it was given before
  // that hit.
  EXPECT_FLOAT_EQ(shell->hitPoints, 10.0f);
  shell->Ignite();  // a thrown grenade: no damage needed
  EXPECT_TRUE(shell->exploded());
}

TEST_F(PropsTest, BreakableShattersIntoPiecesOrJustGoes) {
  for (int pieces : {3, 0}) {
    auto* crate = Prop<kit::BreakableObject>("Crate", {0, 0.5f, 0});
    crate->hitPoints = 30.0f;
    crate->debrisCount = pieces;
    crate->debrisLife = 1.0f;
    engine::Ref<engine::GameObject> obj(crate->gameObject());
    // One hit point is left, which keeps the crate whole until the next hit of 2.
    crate->ApplyDamage(29.0f);
    Frames(1, kStep);
    EXPECT_TRUE(obj);
    crate->ApplyDamage(2.0f);
    Frames(1, kStep);
    EXPECT_FALSE(obj);
    // Zero pieces is a valid setting: the crate still goes, but leaves nothing behind.
    EXPECT_EQ(CountDebris(), pieces);
    RunFor(1.2, kStep);
    EXPECT_EQ(CountDebris(), 0);  // the pieces go after their life
  }
}

TEST_F(PropsTest, FruitFallsOnAnyHit) {
  engine::GameObject* tree = engine::GameObject::Create("Tree");
  tree->transform()->SetPosition({0, 4, 0});
  engine::GameObject* apple = engine::GameObject::Create("Apple", tree->transform());
  apple->AddComponent<engine::SphereCollider>()->radius = 0.2f;
  auto* fruit = apple->AddComponent<kit::FallingFruit>();
  RunFor(0.5, kStep);
  // The apple hangs at its parent's height and must not drop by itself.
  EXPECT_FLOAT_EQ(apple->transform()->position().y, 4.0f);
  EXPECT_TRUE(kit::DamageProp(apple, 0.5f));
  EXPECT_TRUE(fruit->fallen());
  // A fall of 3.8 takes about 0.9 s, so 1.5 s lets it come to rest. Its centre then lies one
  // radius, 0.2, above the floor.
  RunFor(1.5, kStep);
  EXPECT_NEAR(apple->transform()->position().y, 0.2f, 0.1f);  // lying on the floor
  // It has left the tree, so moving or removing the tree no longer carries it along.
  EXPECT_EQ(apple->transform()->parent(), nullptr);
  EXPECT_FALSE(kit::DamageProp(tree, 1.0f));  // the tree is no prop
}

TEST_F(PropsTest, MineGoesOffOnceForASoldierOrAnyDamage) {
  struct Case {
    const char* what;
    bool stepOn;
  };
  for (const Case c : {Case{"stepped on", true}, Case{"shot", false}}) {
    Clean();
    kit::NpcRegistry::Instance().Clear();
    Floor();
    engine::BoxCollider* pad = Box("Mine", {0, 0.1f, 4}, {1, 0.2f, 1});
    // As a trigger the pad does not block, so the soldier can walk onto it.
    pad->isTrigger = true;
    auto* mine = pad->gameObject()->AddComponent<kit::MineExplosion>();
    engine::Ref<engine::GameObject> mineObj(pad->gameObject());
    // The walker starts at z = 0 and heads for z = 8, straight across the mine at 4. In the other
    // case the soldier stands 2 behind the mine, near enough to be hurt by the blast.
    Soldier s = MakeSoldier("S", c.stepOn ? glm::vec3(0, 0, 0) : glm::vec3(0, 0, 6), 3);
    s.damage->hitPoints = s.damage->initialHitPoints = 1000.0f;
    if (c.stepOn) {
      // Walks its route over the mine.
      engine::GameObject* route = engine::GameObject::Create("Route");
      auto* group = route->AddComponent<kit::WaypointGroup>();
      engine::GameObject::Create("P", route->transform())->transform()->SetPosition({0, 0, 8});
      s.ai->waypointGroup = group;
      // Counted from one: this is the route's only point.
      s.ai->firstWaypoint = 1;
    } else {
      mine->ApplyDamage(1.0f);
    }
    RunFor(4.0, kStep);
    EXPECT_FALSE(mineObj) << c.what;
    EXPECT_LT(s.damage->hitPoints, 1000.0f) << c.what;
    // Taken after the explosion, so a second blast in the following second would show as a further
    // loss.
    const float after = s.damage->hitPoints;
    RunFor(1.0, kStep);
    EXPECT_FLOAT_EQ(s.damage->hitPoints, after) << c.what;  // once
  }
}

}  // namespace
}  // namespace kittest
