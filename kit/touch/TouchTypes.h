#pragma once
// Shared words of the touch-controls kit. Screen rectangles are normalised: (0, 0) is the
// bottom-left corner of the screen, (1, 1) the top-right, as touches arrive from engine::Input.
#include <glm/glm.hpp>

namespace kit {

enum class Axis { Horizontal, Vertical };
enum class ControlKind { Joystick, TouchPad, Button };

struct ScreenRect {
  glm::vec2 min{0.0f};
  glm::vec2 size{0.0f};

  // A rectangle with no area takes no touches: keyboard-only controls have one.
  bool Empty() const { return !(size.x > 0.0f && size.y > 0.0f); }
  bool Contains(glm::vec2 p) const {
    return !Empty() && p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x &&
           p.y <= min.y + size.y;
  }
  glm::vec2 Center() const { return min + size * 0.5f; }
};

}  // namespace kit
