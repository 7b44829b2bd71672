#pragma once
// A drag area for looking around: it reads how far the finger moved this frame, times a
// sensitivity, and zero while the finger rests.
#include "kit/touch/Control.h"

namespace kit {

class TouchPad : public Control {
 public:
  using Control::Control;
  ControlKind Kind() const override { return ControlKind::TouchPad; }

  // Axis units per pixel dragged in one frame.
  float Sensitivity() const { return _sensitivity; }
  void SetSensitivity(float perPixel);

  // Under the finger; the centre when untouched.
  glm::vec2 Knob() const override;

 protected:
  glm::vec2 TouchAxes() const override;

 private:
  float _sensitivity = 0.1f;
};

}  // namespace kit
