/*
 * Checks the game clock: game time against real time, the effect of the time scale, the smoothed
 * delta, and the clamping of bad frame times. Tests set the scale or pass a frame length to Tick,
 * then read the static Time values. The default step of 0.125 s is exact in binary, so the
 * expected sums hold without rounding.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "tests/engine/core/EngineTest.h"

namespace engine::enginetest {
namespace {

class GameClockTest : public EngineTest {};

TEST_F(GameClockTest, FixedStepsAddUpExactlyOnBothClocks) {
  Time::SetFixedDeltaTime(1.0f / 50.0f);
  const float step = Time::fixedDeltaTime();
  // 500 float steps add up without rounding in a double, so the sum can be compared with the
  // product. A float total would drift.
  Tick(500, step);
  EXPECT_EQ(Time::frameCount(), 500);
  EXPECT_DOUBLE_EQ(Time::time(), 500.0 * step);
  EXPECT_DOUBLE_EQ(Time::unscaledTime(), 500.0 * step);
  EXPECT_FLOAT_EQ(Time::deltaTime(), step);
  Time::Reset();
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

TEST_F(GameClockTest, ScaleChangesGameTimeOnly) {
  Time::SetTimeScale(0.5f);
  Tick(4);
  // 4 x 0.125 s at half speed is 0.25 s of game time against 0.5 s of real time.
  EXPECT_DOUBLE_EQ(Time::time(), 0.25);
  EXPECT_DOUBLE_EQ(Time::unscaledTime(), 0.5);
  EXPECT_FLOAT_EQ(Time::deltaTime(), kStep * 0.5f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), kStep);

  Time::SetTimeScale(0.0f);
  Tick(4);
  EXPECT_DOUBLE_EQ(Time::time(), 0.25);
  // Eight steps in all: real time reaches 1.0 s while game time stays at 0.25 s.
  EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup(), 1.0);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);

  Time::SetTimeScale(-3.0f);  // no running backwards
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(GameClockTest, SmoothedDeltaSettlesAndShrugsOffOneHitch) {
  Tick(200, 1.0f / 30.0f);
  EXPECT_NEAR(Time::smoothDeltaTime(), 1.0f / 30.0f, 1e-4f);
  // One long frame has to show in the smoothed value, yet leave it below half of the 0.2 s.
  Tick(1, 0.2f);
  EXPECT_GT(Time::smoothDeltaTime(), 1.0f / 30.0f);
  EXPECT_LT(Time::smoothDeltaTime(), 0.1f);
  Tick(60, 1.0f / 30.0f);
  EXPECT_NEAR(Time::smoothDeltaTime(), 1.0f / 30.0f, 1e-4f);
}

struct AdvanceCase {
  const char* name;
  float realDelta;
  float seen;  // the delta the game gets
};
void PrintTo(const AdvanceCase& c, std::ostream* os) { *os << c.name; }

class GameClockAdvanceTest : public GameClockTest,
                             public ::testing::WithParamInterface<AdvanceCase> {};

// The clock has run just one frame, so both totals equal that frame's delta. A frame of zero
// length still counts as a frame.
TEST_P(GameClockAdvanceTest, FrameDeltaIsClampedToSaneValues) {
  Tick(1, GetParam().realDelta);
  EXPECT_FLOAT_EQ(Time::deltaTime(), GetParam().seen);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), GetParam().seen);
  EXPECT_DOUBLE_EQ(Time::time(), GetParam().seen);
  EXPECT_DOUBLE_EQ(Time::unscaledTime(), GetParam().seen);
  EXPECT_TRUE(std::isfinite(Time::smoothDeltaTime()));
  EXPECT_EQ(Time::frameCount(), 1);
}

// NaN is false in every ordered comparison, so a plain clamp would pass it through; it must come
// out as 0. An infinite delta is cut to kMaxFrameDelta like any other long frame.
INSTANTIATE_TEST_SUITE_P(
    Deltas, GameClockAdvanceTest,
    ::testing::Values(AdvanceCase{"Normal", 0.016f, 0.016f}, AdvanceCase{"Zero", 0.0f, 0.0f},
                      AdvanceCase{"Hitch", 3.0f, Time::kMaxFrameDelta},
                      AdvanceCase{"ClockWentBack", -1.0f, 0.0f},
                      AdvanceCase{"Infinite", std::numeric_limits<float>::infinity(),
                                  Time::kMaxFrameDelta},
                      AdvanceCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), 0.0f}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace engine::enginetest
