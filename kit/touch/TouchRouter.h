#pragma once
// Hands each finger on the screen to at most one control, and each control at most one finger.
// A finger that comes down is taken by the topmost free, switched-on control under it (controls
// added later lie on top); a sliding finger that no control holds is taken by a swipe-in control
// it slides onto; a finger that slides off its control is let go unless the control swipes out.
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/Input.h"
#include "kit/touch/Control.h"

namespace kit {

class TouchRouter {
 public:
  // screen: the screen size in pixels; nothing is routed while it is not positive.
  static void Route(const std::vector<std::unique_ptr<Control>>& controls,
                    const std::vector<engine::Input::Touch>& touches, glm::vec2 screen);

 private:
  static Control* Holder(const std::vector<std::unique_ptr<Control>>& controls, int finger);
  static Control* FreeAt(const std::vector<std::unique_ptr<Control>>& controls, glm::vec2 point,
                         bool swipingIn);
};

}  // namespace kit
