#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiWidgetsFixture.h"

namespace engine::enginetest {
namespace {

// A 300x200 view at the screen centre over a 600 tall list hanging from its top: the list
// can move up by 400.
class UiScrollTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Image* view = MakeImage("View", MakeCanvas()->transform(), {0, 0}, {300, 200});
    view->gameObject()->AddComponent<RectMask>();
    content = MakeRect("Content", view->transform(), {0, 0}, {0, 600}, {0, 1}, {1, 1}, {.5f, 1});
    MakeImage("Row", content->transform(), {0, 0}, {300, 40});
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = Ref<GameObject>(content);
    scroll->horizontal = false;
    scroll->inertia = false;
  }
  float Y() const { return content->transform()->rect.anchoredPosition.y; }
  // Presses at the centre and drags by dy canvas units (up is positive).
  void Drag(float dy, bool release = true) {
    Events().PointerDown(EventSystem::kMouse, Px(0, 0));
    Events().PointerMove(EventSystem::kMouse, Px(0, dy / 2));
    Events().PointerMove(EventSystem::kMouse, Px(0, dy));
    if (release) Events().PointerUp(EventSystem::kMouse, Px(0, dy));
  }
  GameObject* content = nullptr;
  ScrollRect* scroll = nullptr;
};

TEST_F(UiScrollTest, ClampedDragFollowsThePointerAndStopsAtTheEnds) {
  scroll->movementType = MovementType::Clamped;
  Drag(150);
  EXPECT_FLOAT_EQ(Y(), 150);
  Drag(1000);
  EXPECT_FLOAT_EQ(Y(), 400);
  Drag(-2000);
  EXPECT_FLOAT_EQ(Y(), 0);
  Tick(4);
  EXPECT_FLOAT_EQ(Y(), 0);
  EXPECT_FLOAT_EQ(content->transform()->rect.anchoredPosition.x, 0);  // not scrolling sideways
}

TEST_F(UiScrollTest, ElasticPullGivesLessThanThePointerAndSpringsBack) {
  scroll->movementType = MovementType::Elastic;
  Drag(-100, false);
  EXPECT_LT(Y(), -5);
  EXPECT_GT(Y(), -100);
  const float pulled = Y();
  Drag(-300, false);  // pulling further gives less and less
  EXPECT_LT(Y(), pulled);
  EXPECT_GT(Y(), -200);
  Events().PointerUp(EventSystem::kMouse, Px(0, -300));
  Tick(12);
  EXPECT_NEAR(Y(), 0, 0.01f);
}

TEST_F(UiScrollTest, WheelScrollsAndStaysWithinTheEnds) {
  Events().PointerMove(EventSystem::kMouse, Px(0, 0));
  Events().Scroll({0, -1});  // towards the user: further down the list
  EXPECT_FLOAT_EQ(Y(), scroll->scrollSensitivity);
  Events().Scroll({0, 5});
  EXPECT_FLOAT_EQ(Y(), 0);
  Events().Scroll({0, -100});
  EXPECT_FLOAT_EQ(Y(), 400);
  Events().PointerMove(EventSystem::kMouse, Px(400, 0));  // off the list: nothing scrolls
  Events().Scroll({0, 3});
  EXPECT_FLOAT_EQ(Y(), 400);
}

TEST_F(UiScrollTest, NormalizedPositionRunsFromBottomToTop) {
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1);
  scroll->SetNormalizedPosition({0, 0});
  EXPECT_FLOAT_EQ(Y(), 400);
  scroll->SetNormalizedPosition({0, 0.25f});
  EXPECT_FLOAT_EQ(Y(), 300);
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0.25f);
  // A list shorter than its view does not scroll at all.
  content->transform()->rect.sizeDelta.y = 100;
  scroll->movementType = MovementType::Clamped;
  scroll->SetNormalizedPosition({0, 1});
  Drag(80);
  EXPECT_FLOAT_EQ(Y(), 0);
}

TEST_F(UiScrollTest, ThrownListCoastsToAStopWithinTheEnds) {
  scroll->movementType = MovementType::Clamped;
  scroll->inertia = true;
  Events().PointerDown(EventSystem::kMouse, Px(0, 0));
  for (int i = 1; i <= 4; ++i) {
    Events().PointerMove(EventSystem::kMouse, Px(0, 20.0f * static_cast<float>(i)));
    Tick();
  }
  Events().PointerUp(EventSystem::kMouse, Px(0, 80));
  const float released = Y();
  Tick();
  EXPECT_GT(Y(), released);
  std::vector<float> ys;
  for (int i = 0; i < 60; ++i) {
    Tick();
    ys.push_back(Y());
  }
  EXPECT_LE(ys.back(), 400);
  EXPECT_EQ(ys[ys.size() - 1], ys[ys.size() - 2]);  // it has stopped
  EXPECT_EQ(scroll->velocity, glm::vec2(0));
}

}  // namespace
}  // namespace engine::enginetest
