/*
 * Exercises the physics queries: rays, lines, sphere casts and sphere overlaps, together with
 * collider bounds. Most tests place boxes at known spots on the X axis, query along it and compare
 * names and distances worked out by hand. Queries read the physics world rather than the live
 * transforms, so a test that edits a pose, layer or shape calls SyncTransforms or runs a frame
 * first. Enabling, disabling and deactivating, by contrast, must show up without either.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace engine::physicstest {
namespace {

const glm::vec3 kRight{1.0f, 0.0f, 0.0f};

class QueryTest : public PhysicsTest {
 protected:
  // Two unit boxes on the +X axis; the far one is made first so order of creation cannot pass
  // for sorting.
  void TwoBoxes(int nearLayer = kLayerDefault) {
    // Near spans x = 4.5 to 5.5 and Far 9.5 to 10.5; the distances in the tests below come from
    // these faces. Both pointers are null until this has run.
    far = Box("Far", {10.0f, 0.0f, 0.0f});
    near = Box("Near", {5.0f, 0.0f, 0.0f}, glm::vec3(1.0f), nearLayer);
  }
  // Keeps the order of the hits, so comparing the result also checks the sorting.
  static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> out;
    for (auto& h : hits) out.push_back(h.gameObject->name());
    return out;
  }
  BoxCollider* far = nullptr;
  BoxCollider* near = nullptr;
};

TEST_F(QueryTest, RaycastHitsTheNearestBoxAndAllHitsComeSorted) {
  TwoBoxes();
  RaycastHit hit;
  ASSERT_TRUE(P().Raycast({0, 0, 0}, kRight * 3.0f, &hit));  // the direction need not be unit
  EXPECT_EQ(hit.collider, near);
  EXPECT_EQ(hit.gameObject, near->gameObject());
  EXPECT_EQ(hit.transform(), near->transform());
  // Distance is in world units whatever the length of the direction: 4.5, not 1.5 multiples of a
  // vector 3 long.
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.point.x, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);

  auto all = P().RaycastAll({0, 0, 0}, kRight);
  EXPECT_EQ(Names(all), (std::vector<std::string>{"Near", "Far"}));
  ASSERT_EQ(all.size(), 2u);
  EXPECT_NEAR(all[1].distance, 9.5f, 1e-3f);

  EXPECT_FALSE(P().Raycast({0, 0, 0}, kRight, &hit, 4.0f));  // too short
  EXPECT_FALSE(P().Raycast({0, 0, 0}, -kRight));
  // A line query stops at its end point: 6 lies beyond the face at 4.5, while 4 falls short of it.
  EXPECT_TRUE(P().Linecast({0, 0, 0}, {6, 0, 0}, &hit));
  EXPECT_EQ(hit.collider, near);
  EXPECT_FALSE(P().Linecast({0, 0, 0}, {4, 0, 0}));
}

// The ray starts at the centre of Near, so the first hit must be Far.
TEST_F(QueryTest, StartingInsideAColliderDoesNotHitIt) {
  TwoBoxes();
  RaycastHit hit;
  ASSERT_TRUE(P().Raycast({5, 0, 0}, kRight, &hit));
  EXPECT_EQ(hit.collider, far);
}

TEST_F(QueryTest, LayerMasksChooseWhatIsHit) {
  TwoBoxes(kLayerSoldier);
  struct Case {
    const char* what;
    int nearLayer;
    LayerMask mask;
    const char* expected;  // nullptr: nothing
  };
  // Far stays on its own layer throughout; just Near changes, so "Far" as the answer means that
  // Near was filtered out.
  const Case cases[] = {
      {"default mask", kLayerSoldier, kDefaultRaycastLayers, "Near"},
      {"mask without the layer", kLayerSoldier, ~LayerBit(kLayerSoldier), "Far"},
      {"mask of that layer only", kLayerSoldier, LayerBit(kLayerSoldier), "Near"},
      {"empty mask", kLayerSoldier, 0, nullptr},
      {"ignore-raycast layer, default mask", kLayerIgnoreRaycast, kDefaultRaycastLayers, "Far"},
      {"ignore-raycast layer, asked for", kLayerIgnoreRaycast, kAllLayers, "Near"},
  };
  for (const auto& c : cases) {
    near->gameObject()->SetLayer(c.nearLayer);
    // The layer changed after the box had joined the physics world, so it is synced before the
    // query.
    P().SyncTransforms();
    RaycastHit hit;
    const bool found = P().Raycast({0, 0, 0}, kRight, &hit, Physics::kInfinity, c.mask);
    // Stops the test on a mismatch, so a null expected name is never compared below.
    ASSERT_EQ(found, c.expected != nullptr) << c.what;
    if (found) {
      EXPECT_EQ(hit.gameObject->name(), c.expected) << c.what;
    }
  }
  // Every cast honours the mask the same way.
  EXPECT_EQ(Names(P().RaycastAll({0, 0, 0}, kRight, 100.0f, ~LayerBit(kLayerIgnoreRaycast))),
            (std::vector<std::string>{"Far"}));
  // Near is still on the ignore-raycast layer from the last row. The sphere's front gets to 0.2 +
  // 7 = 7.2, short of Far at 9.5, so nothing is left to hit.
  EXPECT_FALSE(P().SphereCast({0, 0, 0}, 0.2f, kRight, nullptr, 7.0f));
  EXPECT_TRUE(P().OverlapSphere({5, 0, 0}, 1.0f, kDefaultRaycastLayers).empty());
}

TEST_F(QueryTest, TriggersAreSkippedUnlessAskedFor) {
  TwoBoxes();
  Trigger("Zone", {2.0f, 0.0f, 0.0f});
  RaycastHit hit;
  ASSERT_TRUE(P().Raycast({0, 0, 0}, kRight, &hit));
  EXPECT_EQ(hit.gameObject->name(), "Near");
  // Zone spans 1.5 to 2.5, in front of Near, and appears once the call asks for triggers.
  ASSERT_TRUE(P().Raycast({0, 0, 0}, kRight, &hit, Physics::kInfinity, kDefaultRaycastLayers,
                          QueryTriggerInteraction::Collide));
  EXPECT_EQ(hit.gameObject->name(), "Zone");
  EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);

  // Changes the default for calls that pass no trigger argument; an explicit Ignore or Collide
  // still wins, as the next checks show.
  P().SetQueriesHitTriggers(true);
  EXPECT_EQ(Names(P().RaycastAll({0, 0, 0}, kRight)),
            (std::vector<std::string>{"Zone", "Near", "Far"}));
  EXPECT_EQ(Names(P().RaycastAll({0, 0, 0}, kRight, Physics::kInfinity, kDefaultRaycastLayers,
                                 QueryTriggerInteraction::Ignore)),
            (std::vector<std::string>{"Near", "Far"}));
  P().SetQueriesHitTriggers(false);
  EXPECT_EQ(P().OverlapSphere({2, 0, 0}, 0.2f).size(), 0u);
  EXPECT_EQ(P().OverlapSphere({2, 0, 0}, 0.2f, kAllLayers, QueryTriggerInteraction::Collide).size(),
            1u);
}

TEST_F(QueryTest, SphereCastHitsWhatTheRayMisses) {
  Box("Beside", {5.0f, 0.8f, 0.0f});  // its bottom face is 0.3 above the ray
  RaycastHit hit;
  EXPECT_FALSE(P().Raycast({0, 0, 0}, kRight));
  ASSERT_TRUE(P().SphereCast({0, 0, 0}, 0.5f, kRight, &hit));
  EXPECT_EQ(hit.gameObject->name(), "Beside");
  // The sphere first meets the bottom edge, sqrt(0.5^2 - 0.3^2) = 0.4 short of the face.
  EXPECT_NEAR(hit.distance, 4.5f - 0.4f, 0.05f);
  // The contact point lies on the box's edge at (4.5, 0.3), while the sphere's centre has stopped
  // at about x = 4.1.
  EXPECT_NEAR(hit.point.x, 4.5f, 0.02f);
  EXPECT_NEAR(hit.point.y, 0.3f, 0.02f);
  // The limit applies to the centre's travel: 3 is less than the 4.1 needed.
  EXPECT_FALSE(P().SphereCast({0, 0, 0}, 0.5f, kRight, &hit, 3.0f));
  // A radius of 0.2 passes under a face 0.3 above the line.
  EXPECT_FALSE(P().SphereCast({0, 0, 0}, 0.2f, kRight, &hit));
}

TEST_F(QueryTest, SphereCastSkipsWhatItStartsInButCastAllReportsIt) {
  TwoBoxes();
  RaycastHit hit;
  ASSERT_TRUE(P().SphereCast({4.8f, 0, 0}, 0.5f, kRight, &hit));
  EXPECT_EQ(hit.gameObject->name(), "Far");
  // The centre stops one radius before the face at 9.5, so it travels from 4.8 to 9.0, which is
  // 4.2.
  EXPECT_NEAR(hit.distance, 10.0f - 0.5f - 0.5f - 4.8f, 0.02f);

  auto all = P().SphereCastAll({4.8f, 0, 0}, 0.5f, kRight);
  ASSERT_EQ(Names(all), (std::vector<std::string>{"Near", "Far"}));
  // An overlap at the start counts as distance 0 and therefore sorts first.
  EXPECT_FLOAT_EQ(all[0].distance, 0.0f);
}

TEST_F(QueryTest, OverlapSphereFindsWhatItTouches) {
  Box("A", {0, 0, 0});
  Box("B", {2.4f, 0, 0});                               // face at 1.9
  Box("C", {5.0f, 0, 0});                               // face at 4.5
  Box("D", {0, 2.0f, 0}, glm::vec3(1), kLayerSoldier);  // face at 1.5
  std::vector<std::string> names;
  for (auto* c : P().OverlapSphere({0, 0, 0}, 2.0f)) names.push_back(c->gameObject()->name());
  // Sorted so that the test does not depend on the order in which overlaps are returned.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "D"}));
  EXPECT_EQ(P().OverlapSphere({0, 0, 0}, 2.0f, LayerBit(kLayerSoldier)).size(), 1u);
  // Box A reaches only z = 0.5, and the sphere starts at z = 8.
  EXPECT_TRUE(P().OverlapSphere({0, 0, 10}, 2.0f).empty());
}

TEST_F(QueryTest, HitsOnABodyNameTheColliderThatWasHit) {
  GameObject* g = Object("Robot", {0, 0, 0});
  auto* torso = g->AddComponent<BoxCollider>();
  auto* head = g->AddComponent<SphereCollider>();
  head->center = {0, 1.5f, 0};
  head->radius = 0.4f;
  auto* rb = g->AddComponent<Rigidbody>();
  rb->useGravity = false;
  // The head's centre and radius were set after it was added, so they need a sync before the
  // queries.
  P().SyncTransforms();

  RaycastHit hit;
  ASSERT_TRUE(P().Raycast({-5, 1.5f, 0}, kRight, &hit));
  EXPECT_EQ(hit.collider, head);
  EXPECT_EQ(hit.rigidbody, rb);
  EXPECT_EQ(head->attachedRigidbody(), rb);
  // The head's surface on this line is at x = -0.4, which is 4.6 from the start at -5.
  EXPECT_NEAR(hit.distance, 4.6f, 1e-3f);
  ASSERT_TRUE(P().Raycast({-5, 0, 0}, kRight, &hit));
  EXPECT_EQ(hit.collider, torso);
  auto touching = P().OverlapSphere({0, 1.5f, 0}, 0.1f);
  ASSERT_EQ(touching.size(), 1u);
  EXPECT_EQ(touching[0], head);

  // Disabling one part leaves the other on the body.
  head->SetEnabled(false);
  // No sync or frame in between: a disabled collider must drop out of queries at once.
  EXPECT_FALSE(P().Raycast({-5, 1.5f, 0}, kRight, &hit));
  ASSERT_TRUE(P().Raycast({-5, 0, 0}, kRight, &hit));
  EXPECT_EQ(hit.collider, torso);
  head->SetEnabled(true);
  ASSERT_TRUE(P().Raycast({-5, 1.5f, 0}, kRight, &hit));
  EXPECT_EQ(hit.collider, head);
}

TEST_F(QueryTest, CollidersFollowTheirTransformAndScale) {
  BoxCollider* box = Box("Door", {5, 0, 0});
  box->transform()->SetPosition({8, 0, 0});
  Frames(1);  // a step picks the move up
  RaycastHit hit;
  ASSERT_TRUE(P().Raycast({0, 0, 0}, kRight, &hit));
  EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);

  // Same frame: only an explicit sync shows the move.
  box->transform()->localScale = {4, 1, 1};
  P().SyncTransforms();
  ASSERT_TRUE(P().Raycast({0, 0, 0}, kRight, &hit));
  // The scale of 4 widens the box to 2 on each side of x = 8, so its face is at 6.
  EXPECT_NEAR(hit.distance, 6.0f, 1e-3f);

  // A child follows its parent's pose.
  GameObject* arm = GameObject::Create("Arm", box->transform());
  // The parent's Z scale is 1, so this offset stays 3 units long in the world.
  arm->transform()->localPosition = {0, 0, 3};
  auto* hand = arm->AddComponent<SphereCollider>();
  box->transform()->SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  Frames(1);
  // A quarter turn about Y points the local +Z offset along +X; the sphere takes the largest
  // axis of the inherited scale, so its radius is 0.5 * 4.
  ASSERT_TRUE(P().Raycast({20, 0, 0}, -kRight, &hit));
  // After the turn the box covers just x = 7.5 to 8.5, so a ray from 20 meets the sphere around x
  // = 11 first.
  EXPECT_EQ(hit.collider, hand);
  EXPECT_NEAR(hit.point.x, 8.0f + 3.0f + 2.0f, 1e-3f);
}

TEST_F(QueryTest, BoundsCoverTheShapeInTheWorld) {
  BoxCollider* box = Box("Box", {1, 2, 3}, {2, 4, 6});
  box->center = {0, 1, 0};
  // Taken without a sync after changing center, so bounds must follow the component's current
  // fields. Extents are half sizes: (2, 4, 6) gives (1, 2, 3).
  Bounds b = box->bounds();
  EXPECT_NEAR(glm::distance(b.center, glm::vec3(1, 3, 3)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(b.extents, glm::vec3(1, 2, 3)), 0.0f, 1e-5f);

  box->transform()->SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
  box->transform()->localScale = {2, 1, 1};
  b = box->bounds();
  // X and Y swap under the quarter turn; the X scale doubles what becomes Y.
  EXPECT_NEAR(glm::distance(b.extents, glm::vec3(2, 2, 3)), 0.0f, 1e-4f);
  // The local centre (0, 1, 0) turns to (-1, 0, 0), and adding the position (1, 2, 3) gives (0, 2,
  // 3).
  EXPECT_NEAR(glm::distance(b.center, glm::vec3(0, 2, 3)), 0.0f, 1e-4f);

  auto* capsule = Object("Capsule", {0, 0, 0})->AddComponent<CapsuleCollider>();
  capsule->direction = 2;
  capsule->height = 3.0f;
  b = capsule->bounds();
  // Direction 2 lays the capsule along Z, and height includes the round ends: 3 / 2 = 1.5, with
  // the radius on the other two axes.
  EXPECT_NEAR(glm::distance(b.extents, glm::vec3(0.5f, 0.5f, 1.5f)), 0.0f, 1e-5f);
  EXPECT_TRUE(b.Contains({0, 0, 1.4f}));
}

TEST_F(QueryTest, DestroyedAndDisabledCollidersLeaveTheWorld) {
  TwoBoxes();
  near->SetEnabled(false);
  RaycastHit hit;
  ASSERT_TRUE(P().Raycast({0, 0, 0}, kRight, &hit));
  EXPECT_EQ(hit.collider, far);
  near->SetEnabled(true);
  near->gameObject()->SetActive(false);
  ASSERT_TRUE(P().Raycast({0, 0, 0}, kRight, &hit));
  EXPECT_EQ(hit.collider, far);
  near->gameObject()->SetActive(true);
  ASSERT_TRUE(P().Raycast({0, 0, 0}, kRight, &hit));
  EXPECT_EQ(hit.collider, near);

  Destroy(near->gameObject());
  // This destroys just the component, whereas the line above destroys a whole object; both must be
  // gone after a frame.
  Destroy(far);
  Frames(1);
  EXPECT_FALSE(P().Raycast({0, 0, 0}, kRight));
  EXPECT_TRUE(P().RaycastAll({0, 0, 0}, kRight).empty());
  EXPECT_TRUE(P().OverlapSphere({5, 0, 0}, 10.0f).empty());
  // Further steps must run with the removed colliders gone.
  Frames(3);

  // A world reset takes everything out too.
  TwoBoxes();
  // Physics is not reset here, so the colliders have to leave it as their objects go.
  World::Instance().Reset();
  EXPECT_FALSE(P().Raycast({0, 0, 0}, kRight));
}

// Both boxes are in place, so an empty result comes from the rejected input and not from an empty
// world. Zero directions, NaN, negative lengths and a line of no length must all count as no hit.
TEST_F(QueryTest, NonsenseQueriesFindNothing) {
  TwoBoxes();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(P().Raycast({0, 0, 0}, {0, 0, 0}));
  EXPECT_FALSE(P().Raycast({nan, 0, 0}, kRight));
  EXPECT_FALSE(P().Raycast({0, 0, 0}, {nan, 0, 0}));
  EXPECT_FALSE(P().Raycast({0, 0, 0}, kRight, nullptr, -1.0f));
  EXPECT_FALSE(P().Raycast({0, 0, 0}, kRight, nullptr, nan));
  EXPECT_FALSE(P().SphereCast({0, 0, 0}, nan, kRight));
  EXPECT_FALSE(P().Linecast({1, 1, 1}, {1, 1, 1}));
  EXPECT_TRUE(P().OverlapSphere({0, 0, 0}, -1.0f).empty());
  EXPECT_TRUE(P().OverlapSphere({nan, 0, 0}, 1.0f).empty());
}

}  // namespace
}  // namespace engine::physicstest
