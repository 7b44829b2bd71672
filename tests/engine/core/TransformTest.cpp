/*
 * Checks the transform tree: sibling order, lookup by name and path, and what moving a child to
 * another parent does to its pose and its callbacks. One fixture builds a small named tree under
 * "Panel"; a second adds two parents with different poses, so keeping the local layout and keeping
 * the world pose give different numbers. Callback tests empty the call list first, then compare
 * what SetParent itself triggers with what the following Tick adds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/epsilon.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "tests/engine/core/EngineTest.h"

namespace engine::enginetest {
namespace {

using Strings = std::vector<std::string>;

class TransformHierarchyTest : public EngineTest {
 protected:
  // Root "Panel" with children A, B, C, D; B has B1, B1 has B2.
  void SetUp() override {
    EngineTest::SetUp();
    panel = GameObject::Create("Panel");
    // Children line up in order of creation, so the starting order is A, B, C, D.
    for (const char* n : {"A", "B", "C", "D"}) GameObject::Create(n, panel->transform());
    GameObject* b1 = GameObject::Create("B1", panel->transform()->Find("B"));
    GameObject::Create("B2", b1->transform());
  }
  // Lists direct children only, by name and in sibling order.
  Strings Order(const Transform* t) const {
    Strings out;
    for (int i = 0; i < t->childCount(); ++i) out.push_back(t->GetChild(i)->gameObject()->name());
    return out;
  }
  GameObject* panel = nullptr;
};

// Compares each component with a tolerance of 1e-4, since rotations leave small rounding errors.
bool Near(const glm::vec3& a, const glm::vec3& b) {
  return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

struct SiblingCase {
  const char* name;
  const char* moved;
  // -1 and -2 select other methods in the test body, so a negative index for SetSiblingIndex
  // itself has to be another number, such as -7.
  int index;  // -1: SetAsLastSibling, -2: SetAsFirstSibling
  std::vector<std::string> order;
};
void PrintTo(const SiblingCase& c, std::ostream* os) { *os << c.name; }

class SiblingOrderTest : public TransformHierarchyTest,
                         public ::testing::WithParamInterface<SiblingCase> {};

TEST_P(SiblingOrderTest, MovesOneChildAndKeepsTheRestInOrder) {
  const auto& c = GetParam();
  Transform* moved = panel->transform()->Find(c.moved);
  if (c.index == -1)
    moved->SetAsLastSibling();
  else if (c.index == -2)
    moved->SetAsFirstSibling();
  else
    moved->SetSiblingIndex(c.index);
  EXPECT_EQ(Order(panel->transform()), c.order);
  // The index a child reports must match its place in the list. The search compares std::string
  // with the C string, so by content and not by address.
  EXPECT_EQ(moved->GetSiblingIndex(),
            static_cast<int>(std::find(c.order.begin(), c.order.end(), c.moved) - c.order.begin()));
}

// The index is the place after the move: taking A out leaves B, C, D, and putting it in at 2 gives
// B, C, A, D. Indexes outside the range go to the nearest end, 99 to the last place and -7 to the
// first.
INSTANTIATE_TEST_SUITE_P(
    Moves, SiblingOrderTest,
    ::testing::Values(SiblingCase{"FirstToLast", "A", -1, {"B", "C", "D", "A"}},
                      SiblingCase{"LastToLast", "D", -1, {"A", "B", "C", "D"}},
                      SiblingCase{"LastToFirst", "D", -2, {"D", "A", "B", "C"}},
                      SiblingCase{"IntoTheMiddle", "A", 2, {"B", "C", "A", "D"}},
                      SiblingCase{"Backwards", "D", 1, {"A", "D", "B", "C"}},
                      SiblingCase{"PastTheEnd", "B", 99, {"A", "C", "D", "B"}},
                      SiblingCase{"Negative", "C", -7, {"C", "A", "B", "D"}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(TransformHierarchyTest, SiblingOrderAlsoAppliesToSceneRoots) {
  GameObject* second = GameObject::Create("Second");
  GameObject::Create("Third");
  // Panel, Second, Third becomes Second, Third, Panel. The next call then finds Second already at
  // 0 and must change nothing.
  panel->transform()->SetAsLastSibling();
  second->transform()->SetSiblingIndex(0);
  Strings roots;
  for (auto& r : World::Instance().ActiveScene().Roots()) roots.push_back(r->name());
  EXPECT_EQ(roots, (Strings{"Second", "Third", "Panel"}));
}

TEST_F(TransformHierarchyTest, FindsChildrenByNameAndPath) {
  Transform* t = panel->transform();
  EXPECT_EQ(t->Find("C")->gameObject()->name(), "C");
  EXPECT_EQ(t->Find("B/B1/B2")->gameObject()->name(), "B2");
  EXPECT_EQ(t->Find("B2"), nullptr);  // only direct children by bare name
  EXPECT_EQ(t->Find("B/Nope"), nullptr);
  // An empty path segment matches nothing; it is not skipped.
  EXPECT_EQ(t->Find("B//B1"), nullptr);
  // Four children have the indexes 0 to 3; anything outside gives null.
  EXPECT_EQ(t->GetChild(4), nullptr);
  EXPECT_EQ(t->GetChild(-1), nullptr);

  EXPECT_EQ(GameObject::Find("Panel/B/B1")->name(), "B1");
  EXPECT_EQ(GameObject::Find("/Panel/B/B1")->name(), "B1");
  EXPECT_EQ(GameObject::Find("B2")->name(), "B2");  // a bare name searches everywhere
  // Switching off B alone hides B1 and B2 as well, by path and by bare name.
  t->Find("B")->gameObject()->SetActive(false);
  EXPECT_EQ(GameObject::Find("Panel/B/B1"), nullptr);  // only active objects are found
  EXPECT_EQ(GameObject::Find("B2"), nullptr);
}

class TransformSetParentTest : public TransformHierarchyTest {
 protected:
  // Places the child at world (10, 0, -2): its local (1, 0, 0) is doubled by the parent's scale,
  // turned by 90 degrees about Y to (0, 0, -2), then shifted by 10 along X.
  void SetUp() override {
    TransformHierarchyTest::SetUp();
    from = GameObject::Create("From")->transform();
    from->localPosition = {10, 0, 0};
    from->SetLocalEulerAngles({0, 90, 0});
    from->localScale = glm::vec3(2.0f);
    to = GameObject::Create("To")->transform();
    to->localPosition = {0, 5, 0};
    child = GameObject::Create("Child", from)->transform();
    child->localPosition = {1, 0, 0};
    child->rect.anchoredPosition = {12, 34};
  }
  Transform* from = nullptr;
  Transform* to = nullptr;
  Transform* child = nullptr;
};

TEST_F(TransformSetParentTest, WithoutWorldPositionStaysKeepsTheLocalLayout) {
  child->SetParent(to, false);
  EXPECT_EQ(child->parent(), to);
  EXPECT_TRUE(Near(child->localPosition, {1, 0, 0}));
  EXPECT_TRUE(Near(child->localScale, glm::vec3(1.0f)));
  EXPECT_EQ(child->rect.anchoredPosition, glm::vec2(12, 34));
  // The unchanged local (1, 0, 0) under a parent at (0, 5, 0), with no turn or scale.
  EXPECT_TRUE(Near(child->position(), {1, 5, 0}));
  EXPECT_EQ(from->childCount(), 0);
  EXPECT_EQ(to->childCount(), 1);
}

TEST_F(TransformSetParentTest, WithWorldPositionStaysKeepsTheWorldPose) {
  // Pose values are copied before the move, as they are computed from the parent that is about to
  // change.
  const glm::vec3 pos = child->position();
  const glm::vec3 fwd = child->forward();
  ASSERT_TRUE(Near(pos, {10, 0, -2}));
  child->SetParent(to, true);
  EXPECT_TRUE(Near(child->position(), pos));
  EXPECT_TRUE(Near(child->forward(), fwd));
  // The new parent has scale 1, so the child takes over the factor 2 that came from the old one.
  // Its local position becomes (10, 0, -2) minus (0, 5, 0).
  EXPECT_TRUE(Near(child->localScale, glm::vec3(2.0f)));
  EXPECT_TRUE(Near(child->localPosition, {10, -5, -2}));

  child->SetParent(nullptr, true);  // out to a root of the scene
  EXPECT_EQ(child->parent(), nullptr);
  EXPECT_TRUE(Near(child->position(), pos));
  EXPECT_EQ(child->gameObject()->scene(), &World::Instance().ActiveScene());
}

TEST_F(TransformSetParentTest, RefusesToMakeACycle) {
  // `from` is the child's own parent, so the call must leave both links as they were.
  from->SetParent(child, true);
  EXPECT_EQ(from->parent(), nullptr);
  EXPECT_EQ(child->parent(), from);
}

TEST_F(TransformSetParentTest, IntoAnInactiveParentSleepsTheTreeAndOutOfItWakesIt) {
  CallProbe* probe = child->gameObject()->AddComponent<CallProbe>();
  MakeProbe("Grandchild", child);
  // Done before the move, and the tick then uses up the first-time callbacks, so the lists below
  // hold only what SetParent causes.
  to->gameObject()->SetActive(false);
  Tick();
  TakeCalls();

  child->SetParent(to, false);
  // OnDisable arrives within SetParent, without a tick, and for the parent before its child.
  EXPECT_EQ(TakeCalls(), (Strings{"Child.OnDisable", "Grandchild.OnDisable"}));
  EXPECT_FALSE(probe->isActiveAndEnabled());
  Tick();
  EXPECT_EQ(TakeCalls(), Strings{});

  child->SetParent(from, false);
  EXPECT_EQ(TakeCalls(), (Strings{"Child.OnEnable", "Grandchild.OnEnable"}));
  Tick();
  // No Start here: it already ran before the move and does not repeat when a component is enabled
  // again.
  EXPECT_EQ(TakeCalls(), (Strings{"Child.Update", "Grandchild.Update", "Child.LateUpdate",
                                  "Grandchild.LateUpdate"}));
}

TEST_F(TransformSetParentTest, OutOfAnInactiveParentAwakesWhatNeverWasActive) {
  to->gameObject()->SetActive(false);
  CallProbe* sleeper = MakeProbe("Sleeper", to);
  // Created under an inactive parent, the probe gets no callback at all; Awake is held back until
  // it first becomes active.
  EXPECT_EQ(TakeCalls(), Strings{});
  sleeper->transform()->SetParent(from, false);
  EXPECT_EQ(TakeCalls(), (Strings{"Sleeper.Awake", "Sleeper.OnEnable"}));
  Tick();
  // Start waits for the next frame, although Awake and OnEnable ran inside SetParent.
  EXPECT_EQ(TakeCalls(), (Strings{"Sleeper.Start", "Sleeper.Update", "Sleeper.LateUpdate"}));
}

}  // namespace
}  // namespace engine::enginetest
