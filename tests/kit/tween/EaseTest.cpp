/*
 * Checks the easing curves through EaseValue and their names through EaseFromName. End points are
 * compared exactly, since a tween should finish on its target and not merely near it, while inner
 * points get a tolerance. Sweep() samples a whole curve to tell those that overshoot from those
 * that stay within 0 and 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "kit/tween/Ease.h"

namespace {

using kit::Ease;

// The order matches names[] in the last test, which pairs the two by index; a new curve has to go
// into both at the same place.
constexpr Ease kAll[] = {Ease::Linear,  Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad,
                         Ease::InCubic, Ease::OutCubic,  Ease::InOutCubic, Ease::InBack,
                         Ease::OutBack, Ease::InOutBack, Ease::OutBounce,  Ease::InOutSine};

struct Range {
  float lo, hi;
};

// The range starts inverted, with lo at 1 and hi at 0, so the 1001 samples, ends included, pull
// both limits to values the curve really reaches.
Range Sweep(Ease e) {
  Range r{1.0f, 0.0f};
  for (int i = 0; i <= 1000; ++i) {
    const float v = kit::EaseValue(e, i / 1000.0f);
    r.lo = std::min(r.lo, v);
    r.hi = std::max(r.hi, v);
  }
  return r;
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
  for (Ease e : kAll) {
    SCOPED_TRACE(static_cast<int>(e));
    EXPECT_EQ(kit::EaseValue(e, 0.0f), 0.0f);
    EXPECT_EQ(kit::EaseValue(e, 1.0f), 1.0f);
    // Out of range and broken input are clamped rather than extrapolated.
    EXPECT_EQ(kit::EaseValue(e, -0.5f), 0.0f);
    EXPECT_EQ(kit::EaseValue(e, 7.0f), 1.0f);
    // NaN fails every ordered comparison, so it can slip through a plain clamp; here it has to
    // count as the start.
    EXPECT_EQ(kit::EaseValue(e, std::numeric_limits<float>::quiet_NaN()), 0.0f);
    // Just inside the ends the curve is continuous with them (no jump at the snap).
    EXPECT_NEAR(kit::EaseValue(e, 1e-4f), 0.0f, 2e-3f);
    // A tolerance of 0.002 over a step of 0.0001 allows a slope of up to 20, enough for the steep
    // curves but not for a jump.
    EXPECT_NEAR(kit::EaseValue(e, 1.0f - 1e-4f), 1.0f, 2e-3f);
  }
}

TEST(Ease, BackCurvesOvershootAndTheOthersStayInRange) {
  const Range inOut = Sweep(Ease::InOutBack);
  EXPECT_LT(inOut.lo, -0.05f);  // pulls back before leaving
  EXPECT_GT(inOut.hi, 1.05f);   // and shoots past before settling
  EXPECT_LT(Sweep(Ease::InBack).lo, -0.05f);
  EXPECT_GT(Sweep(Ease::OutBack).hi, 1.05f);
  for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,
                 Ease::OutCubic, Ease::InOutCubic, Ease::OutBounce, Ease::InOutSine}) {
    SCOPED_TRACE(static_cast<int>(e));
    const Range r = Sweep(e);
    EXPECT_GE(r.lo, 0.0f);
    EXPECT_LE(r.hi, 1.0f + 1e-6f);
  }
}

TEST(Ease, ShapesAtKnownPoints) {
  // The in-out curves are symmetric about the middle.
  for (Ease e : {Ease::InOutQuad, Ease::InOutCubic, Ease::InOutSine, Ease::InOutBack}) {
    SCOPED_TRACE(static_cast<int>(e));
    EXPECT_NEAR(kit::EaseValue(e, 0.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(kit::EaseValue(e, 0.25f) + kit::EaseValue(e, 0.75f), 1.0f, 1e-5f);
  }
  EXPECT_NEAR(kit::EaseValue(Ease::InQuad, 0.5f), 0.25f, 1e-6f);
  // One minus the cube of the remaining half: 1 - 0.125 = 0.875.
  EXPECT_NEAR(kit::EaseValue(Ease::OutCubic, 0.5f), 0.875f, 1e-6f);
  // The first bounce touches the top.
  EXPECT_NEAR(kit::EaseValue(Ease::OutBounce, 1.0f / 2.75f), 1.0f, 1e-5f);
  // Half-way between the touches at 1 / 2.75 and 2 / 2.75 the curve dips to about 0.75.
  EXPECT_LT(kit::EaseValue(Ease::OutBounce, 1.5f / 2.75f), 0.8f);
}

TEST(Ease, NamesRoundTripAndUnknownNamesAreRefused) {
  const char* names[] = {"Linear",     "InQuad", "OutQuad", "InOutQuad", "InCubic",   "OutCubic",
                         "InOutCubic", "InBack", "OutBack", "InOutBack", "OutBounce", "InOutSine"};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(kit::EaseFromName(names[i]), kAll[i]) << names[i];
  // Matching is exact: case, a trailing space, a partial name and an extra letter each refuse the
  // name.
  for (const char* bad : {"", "outback", "OutBack ", "Bounce", "InOutBackX"})
    EXPECT_FALSE(kit::EaseFromName(bad).has_value()) << bad;
}

}  // namespace
