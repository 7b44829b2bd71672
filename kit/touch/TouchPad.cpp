/*
 * Reads a finger's drag as axes scaled per pixel; a negative or non-finite sensitivity is ignored
 * and the old one kept.
 */
#include "kit/touch/TouchPad.h"

#include <cmath>

namespace kit {

void TouchPad::SetSensitivity(float perPixel) {
  if (std::isfinite(perPixel) && perPixel >= 0.0f) _sensitivity = perPixel;
}

glm::vec2 TouchPad::TouchAxes() const { return TouchDelta() * _sensitivity; }

glm::vec2 TouchPad::Knob() const { return Touched() ? TouchPos() / Screen() : Rect().Center(); }

}  // namespace kit
