#pragma once
// A stick: the finger's offset from where it came down, over a radius, clamped to the unit
// circle. Inside the dead zone it reads zero; beyond it the value rises from zero again, so
// there is no jump at the edge of the zone.
#include "kit/touch/Control.h"

namespace kit {

class Joystick : public Control {
 public:
  using Control::Control;
  ControlKind Kind() const override { return ControlKind::Joystick; }

  // Full deflection, as a fraction of the screen height (the same on any screen shape).
  float Radius() const { return _radius; }
  void SetRadius(float heightFraction);
  // 0..1 of full deflection.
  float DeadZone() const { return _deadZone; }
  void SetDeadZone(float deadZone);

  // Where the finger came down, plus the clamped offset; the centre when untouched.
  glm::vec2 Knob() const override;

  // The dead-zone curve, shared with game-pad sticks.
  static glm::vec2 ApplyDeadZone(glm::vec2 v, float deadZone);

 protected:
  glm::vec2 TouchAxes() const override;

 private:
  float _radius = 0.1f;
  float _deadZone = 0.1f;
};

}  // namespace kit
