/*
 * Maps the finger's pixel position to axes around the button's centre; a button without area reads
 * zero.
 */
#include "kit/touch/Button.h"

namespace kit {

glm::vec2 Button::TouchAxes() const {
  const glm::vec2 half = Rect().size * Screen() * 0.5f;
  if (!(half.x > 0.0f && half.y > 0.0f)) return glm::vec2(0.0f);
  return glm::clamp((TouchPos() - Rect().Center() * Screen()) / half, glm::vec2(-1.0f),
                    glm::vec2(1.0f));
}

}  // namespace kit
