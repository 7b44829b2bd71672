/*
 * Checks how a physics step reports overlaps with a trigger collider: an Enter on the first
 * overlapping step, a Stay on each later one and an Exit when the overlap ends. The fixture
 * attaches a call log to both the zone and a small mover, so a test places the mover, runs frames
 * and compares the whole sequence of calls. Moves are followed by a frame before the logs are
 * read, whereas disabling the trigger must log its Exit with no frame in between.
 */
#include <gtest/gtest.h>

#include "engine/physics/CharacterController.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace engine::physicstest {
namespace {

using Calls = std::vector<std::string>;

class TriggerTest : public PhysicsTest {
 protected:
  // A 2-unit trigger volume at the origin and a small kinematic box to the left of it.
  void SetUp() override {
    PhysicsTest::SetUp();
    zone = Trigger("Zone", {0, 0, 0}, glm::vec3(2.0f));
    zoneLog = zone->gameObject()->AddComponent<TriggerLog>();
    mover = Body("Mover", {-3.1f, 0, 0}, glm::vec3(0.5f));
    // Kinematic, so gravity and contacts do not disturb the positions the tests set.
    mover->isKinematic = true;
    moverLog = mover->gameObject()->AddComponent<TriggerLog>();
  }
  // Moves the mover by dx, then runs one frame (one physics step).
  void StepMover(float dx) {
    const glm::vec3 p = mover->transform()->position();
    mover->transform()->SetPosition(p + glm::vec3(dx, 0, 0));
    Frames(1);
  }
  // The log of a single overlap: one Enter, the Stays, then an Exit if it has ended.
  static Calls Expected(const std::string& other, int stays, bool exit) {
    Calls c{"Enter " + other};
    for (int i = 0; i < stays; ++i) c.push_back("Stay " + other);
    if (exit) c.push_back("Exit " + other);
    return c;
  }

  BoxCollider* zone = nullptr;
  TriggerLog* zoneLog = nullptr;
  Rigidbody* mover = nullptr;
  TriggerLog* moverLog = nullptr;
};

TEST_F(TriggerTest, KinematicBodyPassingThroughEntersStaysAndExits) {
  // Overlap while |x| < 1.25: from -1.1 to 1.15 in steps of 0.25 is ten steps.
  for (int i = 0; i < 24; ++i) StepMover(0.25f);
  // The first of the ten overlapping steps logs the Enter, which leaves nine Stays. The step to
  // 1.4 logs the Exit, and the remaining ones out to 2.9 add nothing.
  EXPECT_EQ(zoneLog->calls, Expected("Mover", 9, true));
  EXPECT_EQ(moverLog->calls, Expected("Zone", 9, true));
}

TEST_F(TriggerTest, TriggerInfoNamesTheOtherSide) {
  struct Catch : Component {
    TriggerInfo seen;
    void OnTriggerEnter(const TriggerInfo& i) override { seen = i; }
  };
  mover->gameObject()->SetTag("C4");
  auto* catcher = zone->gameObject()->AddComponent<Catch>();
  mover->transform()->SetPosition({0, 0, 0});
  Frames(1);
  ASSERT_NE(catcher->seen.other, nullptr);
  EXPECT_TRUE(catcher->seen.other->CompareTag("C4"));
  EXPECT_EQ(catcher->seen.otherCollider, mover->gameObject()->GetComponent<BoxCollider>());
}

TEST_F(TriggerTest, DisablingTheTriggerEndsTheOverlapAtOnce) {
  mover->transform()->SetPosition({0, 0, 0});
  Frames(3);
  zone->SetEnabled(false);
  EXPECT_EQ(zoneLog->calls, Expected("Mover", 2, true));
  EXPECT_EQ(moverLog->calls, Expected("Zone", 2, true));
  Frames(3);
  EXPECT_EQ(zoneLog->calls.size(), 4u);

  // Enabled again with the mover still inside: a new overlap begins.
  zone->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(zoneLog->calls.back(), "Enter Mover");
}

TEST_F(TriggerTest, DestroyedVisitorExitsOnlyForTheSurvivor) {
  mover->transform()->SetPosition({0, 0, 0});
  Frames(2);
  Destroy(mover->gameObject());
  Frames(1);  // freed at the end of this frame
  // The frame that frees the mover adds an Exit but no second Stay. The mover's own log goes with
  // its object, so only the zone's is read.
  EXPECT_EQ(zoneLog->calls, Expected("Mover", 1, true));
  Frames(3);
  EXPECT_EQ(zoneLog->calls.size(), 3u);
}

TEST_F(TriggerTest, StaticCollidersInsideATriggerReportNothing) {
  Box("Wall", {0.5f, 0, 0});
  // The mover stays at -3.1, out of reach, so an entry in the log could only come from the wall.
  Frames(3);
  EXPECT_TRUE(zoneLog->calls.empty());
}

TEST_F(TriggerTest, LayersThatDoNotCollideDoNotTrigger) {
  mover->gameObject()->SetLayer(kLayerSoldier);
  P().SetLayerCollision(kLayerSoldier, kLayerDefault, false);
  mover->transform()->SetPosition({0, 0, 0});
  Frames(3);
  EXPECT_TRUE(zoneLog->calls.empty());
  P().SetLayerCollision(kLayerSoldier, kLayerDefault, true);
  // A mover that was inside all along counts as newly entered once its layer pair may collide.
  Frames(1);
  EXPECT_EQ(zoneLog->calls, Expected("Mover", 0, false));
}

TEST_F(TriggerTest, CharacterWalkingInTriggersAndCallbacksMayDestroyTheTrigger) {
  Floor();
  GameObject* player = Object("Player", {-3.0f, 0.05f, 0});
  auto* cc = player->AddComponent<CharacterController>();
  cc->center = {0, 1, 0};
  auto* playerLog = player->AddComponent<TriggerLog>();
  struct SelfDestruct : Component {
    void OnTriggerEnter(const TriggerInfo& i) override {
      if (i.other->name() == "Player") Destroy(gameObject());
    }
  };
  zone->gameObject()->AddComponent<SelfDestruct>();
  // Twenty moves of 0.2 take the player from -3.0 to 1.0 at most, so a trigger that never fires
  // still ends the loop and then fails the check below.
  for (int i = 0; i < 20 && playerLog->calls.empty(); ++i) {
    cc->Move({0.2f, -0.1f, 0});
    Frames(1);
  }
  // The zone goes at the end of that frame, and its exit reaches the player then.
  EXPECT_EQ(playerLog->calls, (Calls{"Enter Zone", "Exit Zone"}));
  EXPECT_EQ(GameObject::Find("Zone"), nullptr);
  // Walking on where the zone used to be must not log a Stay or a second Exit.
  cc->Move({0.2f, -0.1f, 0});
  Frames(2);
  EXPECT_EQ(playerLog->calls.size(), 2u);
}

}  // namespace
}  // namespace engine::physicstest
