#pragma once
// Easing curves of the tween library: progress 0..1 in, eased value out. Every curve starts at
// exactly 0 and ends at exactly 1, so a finished tween lands on its target; the Back curves
// overshoot on the way.
#include <optional>
#include <string_view>

namespace kit {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
  InOutSine,
};

// t outside 0..1 is clamped.
float EaseValue(Ease ease, float t);
// Content names the curves by their enumerator ("OutBack"); nullopt for anything else.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace kit
