#include "game/bot/LookCalibrator.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr float kAskedAtLeast = 0.3f;  // smaller asks drown in the aim assist's nudges
constexpr float kSeenAtLeast = 0.02f;
constexpr int kVoteWindow = 8;
constexpr float kMinGain = 0.05f, kMaxGain = 20.0f;
constexpr float kBandLow = 0.6f, kBandHigh = 1.7f;  // a settled estimate sees ratios near 1
constexpr int kSettleAfter = 6, kUnsettleAfter = 240;

}  // namespace

float LookCalibrator::Axis::Gain() const { return sign * std::exp(logGain); }

void LookCalibrator::Axis::Observe(float asked, float seen) {
  if (std::fabs(asked) < kAskedAtLeast || std::fabs(seen) < kSeenAtLeast) return;
  // The input sent was already divided by the current estimate: a right estimate sees what
  // it asked, so the ratio is the remaining error.
  const float ratio = seen / asked;
  const bool near = ratio > kBandLow && ratio < kBandHigh;
  if (near) {
    outOfBand = 0;
    if (++inBand >= kSettleAfter) settled = true;
  } else {
    inBand = 0;
    if (settled && ++outOfBand < kUnsettleAfter) return;
    settled = false;
  }
  const bool agrees = ratio > 0.0f;
  votes += agrees ? 1 : -1;
  ++samples;
  if (agrees) {
    logGain += 0.3f * std::log(std::clamp(ratio, kMinGain, kMaxGain));
    logGain = std::clamp(logGain, std::log(kMinGain), std::log(kMaxGain));
  }
  if (samples >= kVoteWindow) {
    if (votes < -kVoteWindow / 2) sign = -sign;
    votes = samples = 0;
  }
}

void LookCalibrator::Observe(float askedYaw, float askedPitch, float seenYaw, float seenPitch) {
  _yaw.Observe(askedYaw, seenYaw);
  _pitch.Observe(askedPitch, seenPitch);
}

float LookCalibrator::YawInput(float degrees, float unitDegrees) const {
  const float unit = std::fabs(unitDegrees) > 1e-6f ? unitDegrees : 1.0f;
  return degrees / (unit * _yaw.Gain());
}

float LookCalibrator::PitchInput(float degrees, float unitDegrees) const {
  const float unit = std::fabs(unitDegrees) > 1e-6f ? unitDegrees : 1.0f;
  return degrees / (unit * _pitch.Gain());
}

}  // namespace game
