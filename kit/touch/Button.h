#pragma once
// A press area. Held while a finger is on it (or a bound key is down); its axes say where on
// the button the finger is, from -1 at one edge to 1 at the other.
#include "kit/touch/Control.h"

namespace kit {

class Button : public Control {
 public:
  using Control::Control;
  ControlKind Kind() const override { return ControlKind::Button; }

 protected:
  glm::vec2 TouchAxes() const override;
};

}  // namespace kit
