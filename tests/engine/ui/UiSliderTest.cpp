/*
 * Drives a Slider by pointer events and by direct calls, then checks its value, the reports it
 * sends and the anchors of its fill and handle. The fixture builds the widget in code and records
 * each reported value in changes, so tests can check the order and number of reports as well as
 * the result. Pointer positions are given as shares of the track, which the range turns into
 * values. A second fixture loads a slider from a JSON template instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/EngineComponents.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiWidgetsFixture.h"

namespace engine::enginetest {
namespace {

// A 200x20 slider at the screen centre (x 567..767 on the window) with a fill and a 20
// wide handle on full-width areas, the usual build of one.
class UiSliderTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Canvas* c = MakeCanvas();
    GameObject* g = MakeRect("Volume", c->transform(), {0, 0}, {200, 20});
    g->AddComponent<Image>();
    // Stretched anchors with zero size make this area match the slider's rect, so the anchors of
    // the fill inside it read directly as shares of the track.
    GameObject* fillArea = MakeRect("Fill Area", g->transform(), {0, 0}, {0, 0}, {0, 0}, {1, 1});
    GameObject* fill = MakeRect("Fill", fillArea->transform(), {0, 0}, {0, 0});
    fill->AddComponent<Image>();
    GameObject* area = MakeRect("Handle Area", g->transform(), {0, 0}, {0, 0}, {0, 0}, {1, 1});
    GameObject* handle = MakeRect("Handle", area->transform(), {0, 0}, {20, 0});
    handle->AddComponent<Image>();
    slider = g->AddComponent<Slider>();
    slider->fillRect = Ref<GameObject>(fill);
    slider->handleRect = Ref<GameObject>(handle);
    // With the minimum at 0, a share of 0.26 stands for the value 2.6.
    slider->maxValue = 10;
    slider->onValueChanged.Add([this](float v) { changes.push_back(v); });
  }
  // Window pixel at this share of the track.
  static glm::vec2 At(float share) { return Px(-100 + 200 * share, 0); }
  // The first share is the press, the rest are moves, and the release repeats the last one. The
  // list must not be empty, as front() and back() need an element.
  void Drag(std::vector<float> shares) {
    Events().PointerDown(EventSystem::kMouse, At(shares.front()));
    for (std::size_t i = 1; i < shares.size(); ++i)
      Events().PointerMove(EventSystem::kMouse, At(shares[i]));
    Events().PointerUp(EventSystem::kMouse, At(shares.back()));
  }
  Slider* slider = nullptr;
  std::vector<float> changes;
};

// The handle starts at the left end, so the press at 0.26 misses it and the value jumps there at
// once. Shares past either end are clamped to 10 and 0.
TEST_F(UiSliderTest, PressAndDragSetTheValueWithinRange) {
  Drag({0.26f, 0.5f, 1.7f, -3.0f});
  ASSERT_EQ(changes.size(), 4u);
  EXPECT_NEAR(changes[0], 2.6f, 1e-4f);
  EXPECT_NEAR(changes[1], 5.0f, 1e-4f);
  EXPECT_EQ(changes[2], 10.0f);
  EXPECT_EQ(changes[3], 0.0f);
}

TEST_F(UiSliderTest, WholeNumbersRoundAndOnlyChangesAreReported) {
  slider->wholeNumbers = true;
  Drag({0.26f, 0.27f, 0.74f});
  EXPECT_EQ(changes, (std::vector<float>{3, 7}));  // 2.7 rounds to 3 again: no report
  EXPECT_EQ(slider->value(), 7.0f);
}

// The handle covers x 657..677 and the press lands on 672, so nothing is reported yet. Moving 20
// px, a tenth of the track, adds 1 to the 5; a jump to the pointer would give 6.25.
TEST_F(UiSliderTest, TakingTheHandleKeepsItUnderThePointer) {
  slider->SetValueWithoutNotify(5);
  // The handle is centred on 0.5; take it 5 px right of its centre.
  Events().PointerDown(EventSystem::kMouse, At(0.525f));
  EXPECT_EQ(changes, std::vector<float>{});
  Events().PointerMove(EventSystem::kMouse, At(0.625f));
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_NEAR(changes[0], 6.0f, 1e-4f);
}

TEST_F(UiSliderTest, FillAndHandleFollowTheValueInEitherDirection) {
  slider->SetValue(2.5f);
  EXPECT_EQ(slider->fillRect->transform()->rect.anchorMax, glm::vec2(0.25f, 1.0f));
  EXPECT_EQ(slider->handleRect->transform()->rect.anchorMin.x, 0.25f);

  slider->direction = SliderDirection::RightToLeft;
  // The value is the same as before, so this also checks that the rects take up the new direction
  // without a change of value.
  slider->SetValue(2.5f);
  EXPECT_EQ(slider->fillRect->transform()->rect.anchorMin, glm::vec2(0.75f, 0.0f));
  EXPECT_EQ(slider->fillRect->transform()->rect.anchorMax, glm::vec2(1.0f, 1.0f));
  // Counted from the right, a share of 0.1 is 0.9 of the range.
  Drag({0.1f});
  EXPECT_NEAR(slider->value(), 9.0f, 1e-4f);
}

TEST_F(UiSliderTest, ValuesFromCodeAreClampedAndSilentWhenAskedTo) {
  slider->SetValueWithoutNotify(42);
  EXPECT_EQ(slider->value(), 10.0f);
  // NaN ends at 0, the bottom of the range. Coming from 10 that is a change, and it is the single
  // report expected below.
  slider->SetValue(NAN);
  EXPECT_EQ(slider->value(), 0.0f);
  slider->SetValue(0.0f);  // no change, no report
  EXPECT_EQ(changes, std::vector<float>{0.0f});
  // An empty range must give a normalized value of 0, not the result of dividing 0 by 0.
  slider->minValue = slider->maxValue = 3;
  slider->SetValue(8);
  EXPECT_EQ(slider->value(), 3.0f);
  EXPECT_EQ(slider->normalizedValue(), 0.0f);
}

TEST_F(UiSliderTest, SliderThatCannotBeUsedIgnoresThePointer) {
  slider->interactable = false;
  Drag({0.5f, 0.9f});
  // Switched back on so that the CanvasGroup alone blocks the second drag.
  slider->interactable = true;
  slider->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
  Drag({0.5f, 0.9f});
  EXPECT_EQ(changes, std::vector<float>{});
}

class UiSliderContentTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    RegisterEngineComponents();
  }
};

TEST_F(UiSliderContentTest, ReadsItsFieldsAndPlacesTheFillWhenItWakes) {
  WriteTemplate("Ui/Bar", R"({"name": "Bar", "rect": {"size": [200, 20]},
    "components": [{"type": "Slider", "minValue": 1, "maxValue": 5, "value": 9,
                    "wholeNumbers": true, "direction": "BottomToTop", "fillRect": "Fill"}],
    "children": [{"name": "Fill", "rect": {"anchor": "stretch"}}]})");
  GameObject* bar = Resources::Instantiate("Ui/Bar", MakeCanvas()->transform());
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(errors, std::vector<std::string>{});
  auto* s = bar->GetComponent<Slider>();
  ASSERT_NE(s, nullptr);
  // The template's 9 is clamped to the maximum of 5, so the fill below spans the full height.
  EXPECT_EQ(s->value(), 5.0f);
  EXPECT_TRUE(s->wholeNumbers);
  EXPECT_EQ(s->direction, SliderDirection::BottomToTop);
  EXPECT_EQ(bar->transform()->Find("Fill")->rect.anchorMax, glm::vec2(1.0f, 1.0f));
  // (2 - 1) / (5 - 1) = 0.25, applied to y because the direction is vertical.
  s->SetValue(2);
  EXPECT_EQ(bar->transform()->Find("Fill")->rect.anchorMax, glm::vec2(1.0f, 0.25f));
}

}  // namespace
}  // namespace engine::enginetest
