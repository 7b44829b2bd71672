// Learning how look input turns the camera, whatever direction and scale the look applies.
#include <gtest/gtest.h>

#include <cmath>

#include "game/bot/LookCalibrator.h"

TEST(LookCalibrator, AimSettlesWhateverDirectionAndScaleTheLookHas) {
  struct Case {
    float yawGain, pitchGain;  // degrees the camera really turns per claimed degree
  };
  for (const Case& c : {Case{1, 1}, Case{-1, 1}, Case{1, -1}, Case{0.2f, 3}, Case{-4, -0.5f}}) {
    SCOPED_TRACE(testing::Message() << c.yawGain << ", " << c.pitchGain);
    game::LookCalibrator cal;
    const float unit = 2.0f;  // degrees per input unit, as the look claims
    float yaw = 0.0f, pitch = 0.0f;
    // Targets jump about, as enemies do; each frame the bot asks for a share of the error.
    const float targets[][2] = {{60, 10}, {-40, -20}, {90, 30}, {10, 0}};
    float yawError = 0.0f, pitchError = 0.0f;
    for (auto& t : targets) {
      for (int frame = 0; frame < 180; ++frame) {
        const float askYaw = (t[0] - yaw) * 0.2f, askPitch = (t[1] - pitch) * 0.2f;
        const float seenYaw = cal.YawInput(askYaw, unit) * unit * c.yawGain;
        const float seenPitch = cal.PitchInput(askPitch, unit) * unit * c.pitchGain;
        yaw += seenYaw;
        pitch += seenPitch;
        cal.Observe(askYaw, askPitch, seenYaw, seenPitch);
      }
      yawError = t[0] - yaw;
      pitchError = t[1] - pitch;
    }
    EXPECT_LT(std::fabs(yawError), 0.5f);
    EXPECT_LT(std::fabs(pitchError), 0.5f);
    EXPECT_NEAR(cal.yawGain(), c.yawGain, std::fabs(c.yawGain) * 0.2f);
  }
}

TEST(LookCalibrator, ASettledEstimateIgnoresTurnsItDidNotAskFor) {
  // The aim assist turns the view as well; those turns must not be learnt as the look's scale.
  game::LookCalibrator cal;
  for (int i = 0; i < 30; ++i) cal.Observe(2.0f, 2.0f, cal.YawInput(2.0f, 1.0f), 2.0f);
  ASSERT_NEAR(cal.yawGain(), 1.0f, 0.05f);
  for (int i = 0; i < 120; ++i) {
    // Mostly the asked turn plus a pull three times as large, now and then a clean frame.
    const float seen = cal.YawInput(0.5f, 1.0f) + (i % 10 == 9 ? 0.0f : 1.5f);
    cal.Observe(0.5f, 0.0f, seen, 0.0f);
  }
  EXPECT_NEAR(cal.yawGain(), 1.0f, 0.05f);
}
