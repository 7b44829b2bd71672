#include "kit/touch/Control.h"

#include <cmath>
#include <utility>

namespace kit {
namespace {
// A broken reading (NaN from a driver) would stick in every sum it touches.
glm::vec2 Finite(glm::vec2 v) {
  return {std::isfinite(v.x) ? v.x : 0.0f, std::isfinite(v.y) ? v.y : 0.0f};
}
}  // namespace

Control::Control(std::string name, ScreenRect rect) : _name(std::move(name)), _rect(rect) {}

void Control::SetEnabled(bool enabled) {
  _enabled = enabled;
  if (enabled) return;
  // Off at once, not at the next update: nothing reads a stale press from it.
  _finger.reset();
  _axes = glm::vec2(0.0f);
  _held = _pressed = _released = false;
}

void Control::BeginFrame() {
  _touchDelta = glm::vec2(0.0f);
  _feedHeld = false;
  _feedAxes = glm::vec2(0.0f);
}

void Control::TouchBegan(int finger, glm::vec2 pos, glm::vec2 screen) {
  _finger = finger;
  _touchStart = _touchPos = pos;
  _screen = screen;
}

void Control::TouchMoved(glm::vec2 pos, glm::vec2 delta, glm::vec2 screen) {
  if (!_finger) return;
  _touchPos = pos;
  _touchDelta += delta;
  _screen = screen;
}

void Control::TouchEnded() { _finger.reset(); }

void Control::Feed(bool held, glm::vec2 axes) {
  _feedHeld = _feedHeld || held;
  _feedAxes += Finite(axes);
}

void Control::EndFrame() {
  if (!_enabled) {
    _finger.reset();
    _axes = glm::vec2(0.0f);
    _held = _pressed = _released = false;
    return;
  }
  const bool wasHeld = _held;
  _held = Touched() || _feedHeld;
  _pressed = _held && !wasHeld;
  _released = !_held && wasHeld;
  const glm::vec2 touch = Touched() ? TouchAxes() : glm::vec2(0.0f);
  _axes = glm::clamp(Finite(touch) + _feedAxes, glm::vec2(-1.0f), glm::vec2(1.0f));
}

}  // namespace kit
