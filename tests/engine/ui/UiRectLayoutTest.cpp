/*
 * Builds small canvas hierarchies and checks the window-pixel bounds, corners and hit results that
 * RectLayout::Of works out for them. Offsets go in with y up, while results come out with y down
 * from the window's top-left, so a positive offset gives a smaller y. Two case tables drive the
 * parameterised tests, one for anchors and pivots inside a fixed panel and one for scaled
 * canvases, and a last test covers local scale and rotation.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <ostream>
#include <string>

#include "engine/ui/RectLayout.h"
#include "tests/engine/ui/UiWidgetsFixture.h"

namespace engine::enginetest {
namespace {

// Compares component by component with a tolerance, since exact equality would fail on float
// rounding. The EXPECT macros let the test go on and report a line in here, so the case name is
// what tells which input failed.
void ExpectBounds(const RectSpace& s, glm::vec4 want, float eps = 1e-3f) {
  const glm::vec4 b = s.Bounds();
  EXPECT_NEAR(b.x, want.x, eps);
  EXPECT_NEAR(b.y, want.y, eps);
  EXPECT_NEAR(b.z, want.z, eps);
  EXPECT_NEAR(b.w, want.w, eps);
}

struct PlaceCase {
  const char* name;
  // Anchors are fractions of the parent and pivot a fraction of the rect itself, {0, 0} being
  // bottom-left. size is added to the span between the anchors: with anchors 0 to 1 across the 400
  // wide panel, -20 gives 380, while with equal anchors it is the size itself.
  glm::vec2 anchorMin, anchorMax, pivot, pos, size;
  glm::vec4 bounds;  // window pixels {x, y, w, h} in a 400x200 panel at the screen centre
};
// GoogleTest finds this overload through the argument's namespace and prints the case name instead
// of the struct's raw bytes.
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class UiRectPlaceTest : public UiTest, public ::testing::WithParamInterface<PlaceCase> {};

// The panel spans x 467..867, y 275..475 on the window.
TEST_P(UiRectPlaceTest, AnchorsPivotAndOffsetsPlaceTheRect) {
  const auto& c = GetParam();
  Canvas* canvas = MakeCanvas();
  GameObject* panel = MakeRect("Panel", canvas->transform(), {0, 0}, {400, 200});
  // MakeRect takes position and size before the anchors and pivot, the reverse of the field order
  // in PlaceCase.
  GameObject* g =
      MakeRect("R", panel->transform(), c.pos, c.size, c.anchorMin, c.anchorMax, c.pivot);
  ExpectBounds(RectLayout::Of(*g->transform()), c.bounds);
}

// StretchedPivotShiftsOffset traced: the size is 400-20 by 200-40, or 380x160. The pivot sits at
// the panel's bottom-left (467, 475) moved by 5 right and 5 up, so at (472, 470), and the top edge
// is 470-160 = 310. Names become part of the test names, so they must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, UiRectPlaceTest,
    ::testing::Values(
        PlaceCase{
            "Centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {617, 350, 100, 50}},
        PlaceCase{"CentredMovedUpRight",
                  {.5f, .5f},
                  {.5f, .5f},
                  {.5f, .5f},
                  {10, 20},
                  {100, 50},
                  {627, 330, 100, 50}},
        PlaceCase{
            "StretchedInset", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, {477, 295, 380, 160}},
        PlaceCase{"StretchedPivotShiftsOffset",
                  {0, 0},
                  {1, 1},
                  {0, 0},
                  {5, 5},
                  {-20, -40},
                  {472, 310, 380, 160}},
        PlaceCase{"TopLeftCorner", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {50, 30}, {477, 285, 50, 30}},
        PlaceCase{"BottomRightPivotCentre",
                  {1, 0},
                  {1, 0},
                  {.5f, .5f},
                  {0, 0},
                  {40, 40},
                  {847, 455, 40, 40}},
        PlaceCase{"TopStretchBar", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 30}, {467, 275, 400, 30}},
        PlaceCase{"LeftHalf", {0, 0}, {.5f, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {467, 275, 200, 200}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

struct ScreenCase {
  const char* name;
  glm::vec2 screen;
  // 0 takes the scale from the width and 1 from the height: 2520x1080 against 1334x750 gives about
  // 1.889 or 1.44.
  float match;
  float scale;
};
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class UiRectScreenTest : public UiTest, public ::testing::WithParamInterface<ScreenCase> {};

// A 200x100 box pinned 20 units in from the right edge, and one in the middle, on a canvas
// made for 1334x750.
TEST_P(UiRectScreenTest, ScaleFactorKeepsEdgesPinnedAndSizesScaled) {
  const auto& c = GetParam();
  Canvas* canvas = MakeCanvas(c.screen, {1334, 750}, c.match);
  // Stops here on a wrong factor, because every bound below is computed from the expected one.
  ASSERT_NEAR(canvas->scaleFactor, c.scale, 1e-4f);
  GameObject* right =
      MakeRect("Right", canvas->transform(), {-20, 0}, {200, 100}, {1, .5f}, {1, .5f}, {1, .5f});
  GameObject* mid = MakeRect("Mid", canvas->transform(), {0, 0}, {200, 100});
  const float k = c.scale;
  // The left edge is the 20 unit inset plus the 200 unit width from the right, all scaled: at
  // 2520x1080 and 1.44 that is 2520 - 316.8 = 2203.2.
  ExpectBounds(RectLayout::Of(*right->transform()),
               {c.screen.x - 220 * k, c.screen.y / 2 - 50 * k, 200 * k, 100 * k}, 0.01f);
  ExpectBounds(RectLayout::Of(*mid->transform()),
               {c.screen.x / 2 - 100 * k, c.screen.y / 2 - 50 * k, 200 * k, 100 * k}, 0.01f);
  // The canvas covers the window exactly.
  ExpectBounds(RectLayout::Of(*canvas->transform()), {0, 0, c.screen.x, c.screen.y}, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, UiRectScreenTest,
    ::testing::Values(ScreenCase{"Reference", {1334, 750}, 0, 1},
                      ScreenCase{"Wide16x9MatchHeight", {1920, 1080}, 1, 1080.0f / 750},
                      ScreenCase{"Ultra21x9MatchHeight", {2520, 1080}, 1, 1080.0f / 750},
                      ScreenCase{"Ultra21x9MatchWidth", {2520, 1080}, 0, 2520.0f / 1334}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// A plain test on the parameterised fixture: it runs once and must not call GetParam(), which has
// no value here.
TEST_F(UiRectScreenTest, ScaleAndRotationTurnAroundThePivot) {
  Canvas* canvas = MakeCanvas();
  // Pivot at the bottom-left corner: scaling keeps that corner still.
  GameObject* g =
      MakeRect("G", canvas->transform(), {0, 0}, {100, 50}, {.5f, .5f}, {.5f, .5f}, {0, 0});
  // The pivot is at (667, 375), so the box grows right to 200 and up to 150.
  g->transform()->localScale = {2, 3, 1};
  ExpectBounds(RectLayout::Of(*g->transform()), {667, 375 - 150, 200, 150});

  // A quarter turn (counter-clockwise) about the centre: the top-left corner goes to the
  // bottom-left, the box stands upright.
  GameObject* r = MakeRect("R", canvas->transform(), {0, 0}, {100, 50});
  r->transform()->SetLocalEulerAngles({0, 0, 90});
  const RectSpace s = RectLayout::Of(*r->transform());
  ExpectBounds(s, {667 - 25, 375 - 50, 50, 100});
  // Corner 0 is the rect's own top-left, wherever the turn takes it: from (617, 350) to (642,
  // 425).
  const auto corners = s.Corners();
  EXPECT_NEAR(corners[0].x, 667 - 25, 1e-3f);
  EXPECT_NEAR(corners[0].y, 375 + 50, 1e-3f);
  // Hits follow the turned shape, not its bounding box.
  EXPECT_TRUE(s.Contains({667 - 20, 375 + 45}));
  // A thin bar makes the difference visible. Both points lie within its bounding box, which
  // reaches about 38.9 each way, but the second is some 28 pixels off the bar's axis and the bar
  // is only 5 thick on each side.
  GameObject* d = MakeRect("D", canvas->transform(), {0, 0}, {100, 10});
  d->transform()->SetLocalEulerAngles({0, 0, 45});
  const RectSpace ds = RectLayout::Of(*d->transform());
  EXPECT_TRUE(ds.Contains({667 + 20, 375 - 20}));
  EXPECT_FALSE(ds.Contains({667 + 20, 375 + 20}));

  // A child inherits the parent's scale and turn.
  GameObject* child = MakeRect("C", r->transform(), {25, 0}, {10, 10});
  // The parent's x axis now points up the window, so an offset of 25 along it moves the child's
  // centre from y 375 to 350.
  const glm::vec4 cb = RectLayout::Of(*child->transform()).Bounds();
  EXPECT_NEAR(cb.x + cb.z / 2, 667, 1e-3f);
  EXPECT_NEAR(cb.y + cb.w / 2, 375 - 25, 1e-3f);

  // Squashed flat: nothing is inside and nothing maps back.
  g->transform()->localScale = {0, 1, 1};
  glm::vec2 local;
  // The point lies on the vertical line the rect collapses to (x 667, y 325 to 375), so the
  // refusal comes from the zero width and not from a miss.
  EXPECT_FALSE(RectLayout::Of(*g->transform()).ToLocal({667, 360}, local));
  EXPECT_FALSE(RectLayout::Of(*g->transform()).Contains({667, 360}));
}

}  // namespace
}  // namespace engine::enginetest
