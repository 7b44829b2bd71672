/*
 * Turns a finger's drag into stick axes and a knob position. Both measure the offset from where
 * the touch began against a radius in pixels, but the dead zone applies to the axes alone, so the
 * knob moves while they still read zero.
 */
#include "kit/touch/Joystick.h"

#include <algorithm>
#include <cmath>

namespace kit {

void Joystick::SetRadius(float heightFraction) {
  _radius = heightFraction > 0.0f ? heightFraction : _radius;
}

void Joystick::SetDeadZone(float deadZone) {
  _deadZone = std::isfinite(deadZone) ? std::clamp(deadZone, 0.0f, 0.95f) : _deadZone;
}

glm::vec2 Joystick::ApplyDeadZone(glm::vec2 v, float deadZone) {
  const float length = glm::length(v);
  if (!(length > deadZone) || length <= 1e-6f) return glm::vec2(0.0f);
  // With a dead zone of 0.1, a length of 0.55 gives 0.45 / 0.9 = 0.5.
  const float scaled = (std::min(length, 1.0f) - deadZone) / (1.0f - deadZone);
  return v / length * scaled;
}

glm::vec2 Joystick::TouchAxes() const {
  const float radiusPx = _radius * Screen().y;
  if (!(radiusPx > 0.0f)) return glm::vec2(0.0f);
  return ApplyDeadZone((TouchPos() - TouchStart()) / radiusPx, _deadZone);
}

glm::vec2 Joystick::Knob() const {
  if (!Touched()) return Rect().Center();
  const float radiusPx = _radius * Screen().y;
  glm::vec2 offset = TouchPos() - TouchStart();
  const float length = glm::length(offset);
  if (length > radiusPx && length > 0.0f) offset *= radiusPx / length;
  return (TouchStart() + offset) / Screen();
}

}  // namespace kit
