/*
 * Computes eased progress from a curve and a time, and finds curves by name. EaseValue settles the
 * two ends itself and leaves the open range between them to Curve, so the formulas need not be
 * exact at 0 or 1.
 */
#include "kit/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace kit {
namespace {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four arcs of one parabola, each shifted to its own low point and raised so that neighbours meet
// at 1. The second has its low point of 0.75 at t = 1.5 / 2.75; at its edges, 0.5 / 2.75 away, it
// adds 0.25 and reaches 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float Curve(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic:
      return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
    case Ease::InBack:
      // Dips below zero first: t = 0.5 gives about 0.338 - 0.425 = -0.088.
      return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      const float u = 2.0f * t;
      if (t < 0.5f) return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) / 2.0f;
      const float v = u - 2.0f;
      return (v * v * ((kBackInOut + 1.0f) * v + kBackInOut) + 2.0f) / 2.0f;
    }
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutSine:
      return -(std::cos(std::numbers::pi_v<float> * t) - 1.0f) / 2.0f;
  }
  // Reached when ease holds a value that is no enumerator; it then acts as Linear.
  return t;
}

// A new curve needs a row here and a larger array size, or EaseFromName cannot find it.
constexpr std::array<std::pair<std::string_view, Ease>, 12> kNames{{
    {"Linear", Ease::Linear},
    {"InQuad", Ease::InQuad},
    {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},
    {"InCubic", Ease::InCubic},
    {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic},
    {"InBack", Ease::InBack},
    {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},
    {"OutBounce", Ease::OutBounce},
    {"InOutSine", Ease::InOutSine},
}};

}  // namespace

float EaseValue(Ease ease, float t) {
  // NaN fails both tests and is treated as the start.
  if (!(t > 0.0f)) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return Curve(ease, t);
}

std::optional<Ease> EaseFromName(std::string_view name) {
  for (const auto& [n, e] : kNames)
    if (n == name) return e;
  return std::nullopt;
}

}  // namespace kit
