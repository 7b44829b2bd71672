#pragma once
// One named on-screen control. Each frame it is fed by at most one finger (the router decides
// which) and by the desktop: keys, mouse and game pad. Either makes it held; their axes add up.
// Axes run -1..1. A switched-off control lets go of its finger and reads zero and not held.
//
// Swipe-in: a finger that slides onto the control is taken. Swipe-out: a finger that slides off
// keeps controlling it; without it the control lets go at the edge.
#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "kit/touch/TouchTypes.h"

namespace kit {

class Control {
 public:
  Control(std::string name, ScreenRect rect);
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  virtual ControlKind Kind() const = 0;
  const std::string& Name() const { return _name; }

  const ScreenRect& Rect() const { return _rect; }
  void SetRect(const ScreenRect& rect) { _rect = rect; }
  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool SwipeIn() const { return _swipeIn; }
  void SetSwipeIn(bool on) { _swipeIn = on; }
  bool SwipeOut() const { return _swipeOut; }
  void SetSwipeOut(bool on) { _swipeOut = on; }

  // This frame's state.
  float GetAxis(Axis axis) const { return axis == Axis::Horizontal ? _axes.x : _axes.y; }
  glm::vec2 Axes() const { return _axes; }
  bool Held() const { return _held; }
  bool Pressed() const { return _pressed; }    // became held this frame
  bool Released() const { return _released; }  // stopped being held this frame
  std::optional<int> Finger() const { return _finger; }

  // Where the painter puts the knob, normalised; the rectangle's centre when untouched.
  virtual glm::vec2 Knob() const { return _rect.Center(); }

  // Frame steps, driven by TouchControls in this order: BeginFrame, touches, Feed, EndFrame.
  // Touch positions and deltas are in pixels; screen is the screen size in pixels.
  void BeginFrame();
  void TouchBegan(int finger, glm::vec2 pos, glm::vec2 screen);
  void TouchMoved(glm::vec2 pos, glm::vec2 delta, glm::vec2 screen);
  void TouchEnded();
  void Feed(bool held, glm::vec2 axes);
  void EndFrame();

 protected:
  // Axes from the finger that holds the control.
  virtual glm::vec2 TouchAxes() const = 0;
  bool Touched() const { return _finger.has_value(); }
  glm::vec2 TouchStart() const { return _touchStart; }  // pixels
  glm::vec2 TouchPos() const { return _touchPos; }      // pixels
  glm::vec2 TouchDelta() const { return _touchDelta; }  // pixels moved this frame
  glm::vec2 Screen() const { return _screen; }

 private:
  std::string _name;
  ScreenRect _rect;
  bool _enabled = true;
  bool _swipeIn = false;
  bool _swipeOut = false;

  std::optional<int> _finger;
  glm::vec2 _touchStart{0.0f}, _touchPos{0.0f}, _touchDelta{0.0f}, _screen{1.0f};
  bool _feedHeld = false;
  glm::vec2 _feedAxes{0.0f};

  glm::vec2 _axes{0.0f};
  bool _held = false, _pressed = false, _released = false;
};

}  // namespace kit
