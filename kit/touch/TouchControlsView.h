#pragma once
// What the painter needs to draw the on-screen controls: for each switched-on control with a
// place on screen, its rectangle and where its knob is (normalised, origin bottom-left).
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "kit/touch/TouchTypes.h"

namespace kit {

struct ControlView {
  std::string name;
  ControlKind kind = ControlKind::Button;
  ScreenRect rect;
  glm::vec2 knob{0.0f};
  bool held = false;
};

struct TouchControlsView {
  std::vector<ControlView> controls;  // bottom first, as they are drawn
};

}  // namespace kit
