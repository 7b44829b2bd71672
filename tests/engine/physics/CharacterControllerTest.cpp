#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/CharacterController.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace engine::physicstest {
namespace {

class CharacterControllerTest : public PhysicsTest {
 protected:
  // A 2-unit capsule whose object sits at its feet.
  CharacterController* Character(const glm::vec3& feet) {
    GameObject* g = Object("Player", feet, kLayerPlayer);
    auto* cc = g->AddComponent<CharacterController>();
    cc->center = {0, 1, 0};
    P().SyncTransforms();
    return cc;
  }
  // Moves as a walker does: the step plus a little gravity, `n` frames.
  static void Walk(CharacterController* cc, const glm::vec3& step, int n) {
    for (int i = 0; i < n; ++i) {
      cc->Move(step + glm::vec3(0, -0.1f, 0));
      Frames(1);
    }
  }
  static glm::vec3 Feet(const CharacterController* cc) { return cc->transform()->position(); }
  // A 20 x 1 x 20 slab tilted about Z by `degrees`; its top falls towards -X.
  static void Slope(float degrees) {
    BoxCollider* slab = Box("Slope", {0, 0, 0}, {20.0f, 1.0f, 20.0f});
    slab->transform()->SetRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
    P().SyncTransforms();
  }
};

TEST_F(CharacterControllerTest, FallsUntilGrounded) {
  Floor();
  CharacterController* cc = Character({0, 3, 0});
  EXPECT_EQ(cc->Move({0, -0.5f, 0}), kCollisionNone);
  EXPECT_FALSE(cc->isGrounded());
  for (int i = 0; i < 10 && !cc->isGrounded(); ++i) cc->Move({0, -0.5f, 0});
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_TRUE(cc->collisionFlags() & kCollisionBelow);
  EXPECT_NEAR(Feet(cc).y, cc->skinWidth, 0.01f);
  // Standing still with gravity keeps it grounded in place.
  for (int i = 0; i < 5; ++i) cc->Move({0, -0.01f, 0});
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_NEAR(Feet(cc).y, cc->skinWidth, 0.01f);
  // No downward move: nothing below was touched.
  cc->Move({0.1f, 0.0f, 0.0f});
  EXPECT_TRUE(cc->isGrounded());  // the step-down after a step-up still finds the floor
  cc->Move({0, 0.5f, 0});
  EXPECT_FALSE(cc->isGrounded());
}

TEST_F(CharacterControllerTest, ClimbsStepsButNotWalls) {
  struct Case {
    float height;
    bool climbs;
  };
  for (const Case c : {Case{0.3f, true}, Case{0.2f, true}, Case{1.0f, false}, Case{0.45f, false}}) {
    Clean();
    Floor();
    // An obstacle whose near face is at z = 2.
    Box("Obstacle", {0, c.height * 0.5f, 4.0f}, {10.0f, c.height, 4.0f});
    CharacterController* cc = Character({0, 0.05f, 0});
    Walk(cc, {0, 0, 0}, 3);
    ASSERT_TRUE(cc->isGrounded()) << c.height;
    Walk(cc, {0, 0, 0.1f}, 40);
    const glm::vec3 feet = Feet(cc);
    if (c.climbs) {
      EXPECT_GT(feet.z, 3.0f) << c.height;
      EXPECT_NEAR(feet.y, c.height + cc->skinWidth, 0.02f) << c.height;
      EXPECT_TRUE(cc->isGrounded()) << c.height;
    } else {
      EXPECT_LT(feet.z, 2.0f - cc->radius + 0.001f) << c.height;
      EXPECT_GT(feet.z, 1.4f) << c.height;  // walked up to it
      EXPECT_NEAR(feet.y, cc->skinWidth, 0.02f) << c.height;
      EXPECT_TRUE(cc->collisionFlags() & kCollisionSides) << c.height;
    }
  }
}

TEST_F(CharacterControllerTest, StaysOnTheGroundDownAStepButFallsOffALedge) {
  struct Case {
    float drop;
    bool grounded;
  };
  for (const Case c : {Case{0.3f, true}, Case{1.0f, false}}) {
    Clean();
    Floor();
    // A platform whose far edge is at z = 2, `drop` above the floor.
    Box("Platform", {0, c.drop * 0.5f, 0}, {10.0f, c.drop, 4.0f});
    CharacterController* cc = Character({0, c.drop + 0.05f, 0});
    Walk(cc, {0, 0, 0}, 2);
    ASSERT_TRUE(cc->isGrounded()) << c.drop;
    bool everAirborne = false;
    for (int i = 0; i < 30; ++i) {
      cc->Move({0, -0.05f, 0.1f});
      everAirborne |= !cc->isGrounded();
    }
    EXPECT_EQ(everAirborne, !c.grounded) << c.drop;
    EXPECT_GT(Feet(cc).z, 2.5f) << c.drop;
  }
}

TEST_F(CharacterControllerTest, SlidesAlongAWall) {
  Floor();
  Box("Wall", {2.0f, 1.5f, 0}, {1.0f, 3.0f, 40.0f});  // face at x = 1.5
  CharacterController* cc = Character({0, 0.05f, 0});
  Walk(cc, {0, 0, 0}, 2);
  Walk(cc, {0.1f, 0, 0.1f}, 30);
  const glm::vec3 feet = Feet(cc);
  EXPECT_LE(feet.x, 1.5f - cc->radius);
  EXPECT_GT(feet.x, 0.9f);
  EXPECT_NEAR(feet.z, 3.0f, 0.05f);  // the along-wall part of the move is kept in full
  EXPECT_TRUE(cc->isGrounded());
}

TEST_F(CharacterControllerTest, StandsOnGentleSlopesAndSlidesOffSteepOnes) {
  struct Case {
    float degrees;
    bool stands;
  };
  for (const Case c : {Case{30.0f, true}, Case{40.0f, true}, Case{60.0f, false}}) {
    Clean();
    Slope(c.degrees);
    CharacterController* cc = Character({0, 3.0f, 0});
    for (int i = 0; i < 20; ++i) cc->Move({0, -0.2f, 0});
    const glm::vec3 landed = Feet(cc);
    for (int i = 0; i < 30; ++i) cc->Move({0, -0.2f, 0});
    const glm::vec3 after = Feet(cc);
    if (c.stands) {
      EXPECT_TRUE(cc->isGrounded()) << c.degrees;
      EXPECT_NEAR(after.x, landed.x, 1e-3f) << c.degrees;
      EXPECT_NEAR(after.y, landed.y, 1e-3f) << c.degrees;
    } else {
      EXPECT_FALSE(cc->isGrounded()) << c.degrees;
      EXPECT_LT(after.x, landed.x - 1.0f) << c.degrees;  // downhill is -X
      EXPECT_LT(after.y, landed.y - 1.0f) << c.degrees;
      EXPECT_TRUE(cc->collisionFlags() & kCollisionSides) << c.degrees;
    }
  }
}

TEST_F(CharacterControllerTest, CeilingStopsAJump) {
  Floor();
  Box("Ceiling", {0, 3.0f, 0}, {10.0f, 1.0f, 10.0f});  // underside at 2.5
  CharacterController* cc = Character({0, 0.05f, 0});
  EXPECT_TRUE(cc->Move({0, 2.0f, 0}) & kCollisionAbove);
  EXPECT_LE(Feet(cc).y + 2.0f, 2.5f);
  EXPECT_GT(Feet(cc).y + 2.0f, 2.4f);
}

TEST_F(CharacterControllerTest, IsAColliderToRaysAndStepsOutOfOverlaps) {
  Floor();
  CharacterController* cc = Character({0, 0.02f, 0});
  RaycastHit hit;
  ASSERT_TRUE(P().Raycast({-5, 1, 0}, {1, 0, 0}, &hit));
  EXPECT_EQ(hit.collider, cc);
  EXPECT_EQ(hit.gameObject->layer(), kLayerPlayer);
  EXPECT_NEAR(hit.distance, 4.5f, 0.005f);
  EXPECT_FALSE(
      P().Raycast({-5, 1, 0}, {1, 0, 0}, &hit, Physics::kInfinity, ~LayerBit(kLayerPlayer)));

  // Dropped half into a crate, the next move pushes it out to the side.
  Box("Crate", {0.9f, 1.0f, 0}, {1.0f, 2.0f, 1.0f});
  cc->Move({0, -0.01f, 0});
  EXPECT_LE(Feet(cc).x, 0.4f - cc->radius + 0.01f);
}

}  // namespace
}  // namespace engine::physicstest
