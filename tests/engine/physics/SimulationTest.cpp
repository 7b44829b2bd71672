/*
 * Steps the physics world and checks how bodies move: falling, resting, riding a lift, frozen
 * axes, explosions, teleports and layer filtering. A frame defaults to one fixed step of 0.02 s,
 * so frame counts are also durations: 50 frames make one second. Tests place bodies, run frames,
 * then read the transforms that the simulation has written back. Resting positions are compared
 * with a tolerance, while values that must not change at all are held to float equality.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/physics/PhysicsTest.h"

namespace engine::physicstest {
namespace {

class SimulationTest : public PhysicsTest {};

TEST_F(SimulationTest, BoxFallsOntoFloorAndRestsOnIt) {
  Floor();
  Rigidbody* rb = Body("Crate", {0.0f, 5.0f, 0.0f});
  Frames(10);
  const float falling = rb->transform()->position().y;
  EXPECT_LT(falling, 5.0f);
  EXPECT_LT(rb->velocity().y, -1.0f);

  // Four more seconds leave time to land and come to rest.
  Frames(200);
  // A unit box on a floor whose top is at 0 rests with its centre half a unit up.
  EXPECT_NEAR(rb->transform()->position().y, 0.5f, 0.03f);
  EXPECT_NEAR(glm::length(rb->velocity()), 0.0f, 0.05f);
  // The absolute value also accepts a box lying upside down; what matters is that it rests flat.
  EXPECT_NEAR(std::fabs(glm::dot(rb->transform()->up(), glm::vec3(0, 1, 0))), 1.0f, 1e-3f);
}

TEST_F(SimulationTest, StepsFollowGameTimeAtTheFixedRate) {
  struct Case {
    const char* what;
    float timeScale;
    float frame;
    int frames;
    std::int64_t steps;
  };
  // Steps are scaled time over 0.02: ten half frames make 0.1 s, so 5 steps. A frame of 0.25 s
  // would need 12 but is capped at 5, so two give 10.
  const Case cases[] = {
      {"one step a frame", 1.0f, kStep, 10, 10},
      {"half steps add up", 1.0f, kStep / 2, 10, 5},
      {"stopped clock", 0.0f, kStep, 10, 0},
      {"half speed", 0.5f, kStep, 10, 5},
      {"a long frame owes at most five", 1.0f, 0.25f, 2, 10},
  };
  for (const auto& c : cases) {
    // Clean comes before SetTimeScale because it resets the clock, and each row needs a step count
    // that starts from zero.
    Clean();
    Time::SetTimeScale(c.timeScale);
    Frames(c.frames, c.frame);
    EXPECT_EQ(P().stepCount(), c.steps) << c.what;
  }
}

TEST_F(SimulationTest, FrozenBodyIgnoresGravityAndKinematicFollowsItsTransform) {
  Rigidbody* floating = Body("Floating", {0.0f, 5.0f, 0.0f});
  floating->useGravity = false;
  Rigidbody* lift = Body("Lift", {5.0f, 5.0f, 0.0f});
  lift->isKinematic = true;
  Frames(20);
  EXPECT_FLOAT_EQ(floating->transform()->position().y, 5.0f);
  EXPECT_FLOAT_EQ(lift->transform()->position().y, 5.0f);

  // A dynamic body on the kinematic lift is carried up with it.
  Rigidbody* crate = Body("Crate", {5.0f, 6.2f, 0.0f}, glm::vec3(0.5f));
  // The crate's underside starts at 5.95 over a lift top at 5.5; these frames let it settle before
  // its height is taken.
  Frames(30);
  const float resting = crate->transform()->position().y;
  for (int i = 0; i < 50; ++i) {
    // Rises 0.02 a frame, 1 unit over the loop, in steps small enough for the contact to carry the
    // crate.
    lift->transform()->SetPosition({5.0f, 5.0f + 0.02f * static_cast<float>(i + 1), 0.0f});
    Frames(1);
  }
  EXPECT_NEAR(crate->transform()->position().y, resting + 1.0f, 0.1f);
}

TEST_F(SimulationTest, FrozenAxesDoNotMove) {
  Rigidbody* free = Body("Free", {0.0f, 10.0f, 0.0f});
  Rigidbody* held = Body("Held", {5.0f, 10.0f, 0.0f});
  held->constraints = kFreezePositionX | kFreezePositionZ | kFreezeRotation;
  Frames(1);
  for (Rigidbody* rb : {free, held}) {
    // Pushing half a unit above the centre adds spin as well as speed, so the frozen rotation is
    // tested too.
    rb->AddForceAtPosition({3.0f, 0.0f, 3.0f}, rb->transform()->position() + glm::vec3(0, 0.5f, 0),
                           ForceMode::Impulse);
  }
  Frames(25);
  EXPECT_GT(free->transform()->position().x, 0.5f);
  EXPECT_GT(glm::length(free->angularVelocity()), 0.1f);

  const glm::vec3 p = held->transform()->position();
  EXPECT_FLOAT_EQ(p.x, 5.0f);
  EXPECT_FLOAT_EQ(p.z, 0.0f);
  EXPECT_LT(p.y, 9.5f);  // the free axis still falls
  EXPECT_FLOAT_EQ(glm::length(held->angularVelocity()), 0.0f);
  // A quaternion and its negative are the same rotation, so w may be 1 or -1 when nothing has
  // turned.
  EXPECT_NEAR(std::fabs(held->transform()->rotation().w), 1.0f, 1e-6f);
}

TEST_F(SimulationTest, ExplosionPushesNearbyBodiesAwayAndUp) {
  Floor();
  Rigidbody* near = Body("Near", {2.0f, 0.5f, 0.0f});
  Rigidbody* edge = Body("Edge", {-4.0f, 0.5f, 0.0f});
  Rigidbody* far = Body("Far", {0.0f, 0.5f, 9.0f});
  Frames(5);
  const glm::vec3 blast(0.0f, 0.5f, 0.0f);
  for (Rigidbody* rb : {near, edge, far})
    rb->AddExplosionForce(10.0f, blast, 7.0f, 3.0f, ForceMode::Impulse);

  // Velocities are read before the next frame, so gravity and friction have not yet altered them.
  EXPECT_GT(near->velocity().x, 1.0f);
  EXPECT_GT(near->velocity().y, 1.0f);  // lifted by the lowered centre
  EXPECT_LT(edge->velocity().x, -0.1f);
  // Linear fall-off over the radius: 10 * (1 - 2/7) at 2 units, 10 * (1 - 4/7) at 4.
  EXPECT_NEAR(glm::length(near->velocity()), 10.0f * 5.0f / 7.0f, 1e-3f);
  EXPECT_NEAR(glm::length(edge->velocity()), 10.0f * 3.0f / 7.0f, 1e-3f);
  EXPECT_NEAR(glm::length(far->velocity()), 0.0f, 1e-3f);  // outside the radius

  Frames(5);
  EXPECT_GT(near->transform()->position().x, 2.1f);
}

TEST_F(SimulationTest, ScriptMovesTeleportDynamicBodies) {
  Floor();
  Rigidbody* rb = Body("Crate", {0.0f, 0.5f, 0.0f});
  Frames(30);
  rb->transform()->SetPosition({10.0f, 3.0f, 0.0f});
  // A single frame shows both halves: x holds the new place, and y is already falling from it.
  Frames(1);
  EXPECT_NEAR(rb->transform()->position().x, 10.0f, 1e-3f);
  EXPECT_LT(rb->transform()->position().y, 3.0f);
  Frames(120);
  EXPECT_NEAR(rb->transform()->position().y, 0.5f, 0.03f);
}

TEST_F(SimulationTest, BodiesOnLayersThatDoNotCollidePassThrough) {
  Floor();
  P().SetLayerCollision(kLayerDefault, kLayerSoldier, false);
  // Asked with the layers swapped, as the setting must hold both ways.
  EXPECT_FALSE(P().GetLayerCollision(kLayerSoldier, kLayerDefault));
  Rigidbody* ghost = Body("Ghost", {0.0f, 3.0f, 0.0f});
  ghost->gameObject()->SetLayer(kLayerSoldier);
  Frames(60);
  // The floor spans y = -1 to 0, so a centre below -1 has passed through it.
  EXPECT_LT(ghost->transform()->position().y, -1.0f);
}

TEST_F(SimulationTest, BodyLeavesTheWorldWithItsObject) {
  Floor();
  Rigidbody* rb = Body("Crate", {0.0f, 0.5f, 0.0f});
  Frames(2);
  Destroy(rb->gameObject());
  Frames(2);
  RaycastHit hit;
  // A crate still in the world would be hit first, as its top is at y = 1.
  ASSERT_TRUE(P().Raycast({0.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, &hit));
  EXPECT_EQ(hit.gameObject->name(), "Floor");
  Frames(2);

  // Without its Rigidbody an object's colliders stay on as static ones.
  Rigidbody* other = Body("Other", {3.0f, 5.0f, 0.0f});
  GameObject* g = other->gameObject();
  Frames(5);
  // Removes the component and keeps the object, unlike the first half of the test.
  Destroy(other);
  Frames(1);
  // Read after the frame that carries out the removal, so from here on the height must not change.
  const float y = g->transform()->position().y;
  EXPECT_LT(y, 5.0f);
  Frames(30);
  EXPECT_FLOAT_EQ(g->transform()->position().y, y);
  ASSERT_TRUE(P().Raycast({3.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, &hit));
  EXPECT_EQ(hit.gameObject->name(), "Other");
  EXPECT_EQ(hit.rigidbody, nullptr);
}

}  // namespace
}  // namespace engine::physicstest
