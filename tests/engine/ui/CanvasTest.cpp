/*
 * Checks how a canvas turns a screen size into a scale factor and a size in canvas units. The
 * parameterised test calls CanvasScaler::ScaleFor alone with a fixed reference of 1000x500. The
 * fit tests build real canvases, which read the screen size set through Canvas's static functions,
 * so that size has to be set before the canvas wakes and put back after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/ui/Canvas.h"
#include "tests/engine/core/EngineTest.h"

namespace engine::enginetest {
namespace {

struct ScaleCase {
  const char* name;
  float width, height, match;
  float scale;
};
// GoogleTest finds this by argument lookup and prints the case name in failures instead of the raw
// bytes of the struct.
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class CanvasScalerTest : public EngineTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScalerTest, BlendsWidthAndHeightMatchingInLogSpace) {
  const auto& c = GetParam();
  CanvasScaler scaler;
  scaler.referenceResolution = {1000.0f, 500.0f};
  scaler.matchWidthOrHeight = c.match;
  EXPECT_NEAR(scaler.ScaleFor(c.width, c.height), c.scale, 1e-5f);
}

// The last two cases have no usable logarithm, and the scale is expected to be 1 instead.
INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScalerTest,
    ::testing::Values(ScaleCase{"Reference", 1000, 500, 0.3f, 1.0f},
                      ScaleCase{"DoubleBoth", 2000, 1000, 0.7f, 2.0f},
                      ScaleCase{"WideMatchWidth", 2000, 500, 0.0f, 2.0f},
                      ScaleCase{"WideMatchHeight", 2000, 500, 1.0f, 1.0f},
                      ScaleCase{"WideHalfway", 2000, 500, 0.5f, std::sqrt(2.0f)},
                      ScaleCase{"TallMatchWidth", 500, 1000, 0.0f, 0.5f},
                      ScaleCase{"TallMatchHeight", 500, 1000, 1.0f, 2.0f},
                      ScaleCase{"TallHalfway", 500, 1000, 0.5f, 1.0f},
                      ScaleCase{"TallQuarter", 500, 1000, 0.25f, std::pow(2.0f, -0.5f)},
                      ScaleCase{"ZeroWidth", 0, 500, 0.0f, 1.0f},
                      ScaleCase{"NegativeHeight", 1000, -5, 1.0f, 1.0f}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// The screen size is static and outlives a test, so it is saved here and restored for whichever
// test runs next.
class CanvasFitTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    _w = Canvas::ScreenWidth();
    _h = Canvas::ScreenHeight();
  }
  void TearDown() override {
    Canvas::SetScreenSize(_w, _h);
    EngineTest::TearDown();
  }

 private:
  float _w = 0, _h = 0;
};

TEST_F(CanvasFitTest, FitsTheScreenInCanvasUnits) {
  Canvas::SetScreenSize(2000.0f, 600.0f);
  GameObject* g = GameObject::Create("Canvas");
  g->SetActive(false);  // the scaler must be there when the canvas wakes
  auto* scaler = g->AddComponent<CanvasScaler>();
  scaler->referenceResolution = {1000.0f, 500.0f};
  auto* canvas = g->AddComponent<Canvas>();
  g->SetActive(true);
  // The width alone decides here: 2000 / 1000 = 2, while the height ratio would be 1.2. The canvas
  // then measures 2000 / 2 by 600 / 2 units.
  EXPECT_FLOAT_EQ(canvas->scaleFactor, 2.0f);
  EXPECT_EQ(g->transform()->RectSize(), glm::vec2(1000.0f, 300.0f));

  // A stretched child fills it, less its size delta.
  Transform* panel = GameObject::Create("Panel", g->transform())->transform();
  panel->rect.anchorMin = {0, 0};
  panel->rect.anchorMax = {1, 1};
  panel->rect.sizeDelta = {-20, -40};
  EXPECT_EQ(panel->RectSize(), glm::vec2(980.0f, 260.0f));

  // Both ratios are now 0.5, so the canvas is 1000x500 units. The panel follows without being
  // touched: 1000 - 20 by 500 - 40.
  canvas->Fit(500.0f, 250.0f);  // the window shrank
  EXPECT_FLOAT_EQ(canvas->scaleFactor, 0.5f);
  EXPECT_EQ(panel->RectSize(), glm::vec2(980.0f, 460.0f));
}

TEST_F(CanvasFitTest, WithoutAScalerOneUnitIsOnePixel) {
  Canvas::SetScreenSize(800.0f, 600.0f);
  auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  EXPECT_FLOAT_EQ(canvas->scaleFactor, 1.0f);
  EXPECT_EQ(canvas->transform()->RectSize(), glm::vec2(800.0f, 600.0f));
}

}  // namespace
}  // namespace engine::enginetest
