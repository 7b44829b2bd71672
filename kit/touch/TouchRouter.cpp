/*
 * Matches this frame's touches to controls, with the link between finger and control stored in the
 * controls themselves. Route first frees controls whose finger has gone, then handles each touch
 * by its phase, using Holder to find the current owner and FreeAt to find a new one.
 */
#include "kit/touch/TouchRouter.h"

#include <algorithm>

namespace kit {

using Phase = engine::Input::TouchPhase;

Control* TouchRouter::Holder(const std::vector<std::unique_ptr<Control>>& controls, int finger) {
  for (auto& c : controls)
    if (c->Finger() == finger) return c.get();
  return nullptr;
}

Control* TouchRouter::FreeAt(const std::vector<std::unique_ptr<Control>>& controls, glm::vec2 point,
                             bool swipingIn) {
  // Back to front, so the control added last wins where rectangles overlap.
  for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
    Control& c = **it;
    if (!c.Enabled() || c.Finger() || !c.Rect().Contains(point)) continue;
    if (swipingIn && !c.SwipeIn()) continue;
    return &c;
  }
  return nullptr;
}

void TouchRouter::Route(const std::vector<std::unique_ptr<Control>>& controls,
                        const std::vector<engine::Input::Touch>& touches, glm::vec2 screen) {
  // Fingers the screen no longer reports (input was reset) let go of their controls.
  for (auto& c : controls) {
    if (!c->Finger()) continue;
    const int finger = *c->Finger();
    const bool present = std::any_of(touches.begin(), touches.end(),
                                     [finger](const auto& t) { return t.fingerId == finger; });
    if (!present) c->TouchEnded();
  }
  // Placed after the release loop, so lost fingers let go even without a usable screen size; it
  // also guards the division below.
  if (!(screen.x > 0.0f && screen.y > 0.0f)) return;

  for (const auto& t : touches) {
    const glm::vec2 point = t.position / screen;
    Control* holder = Holder(controls, t.fingerId);
    switch (t.phase) {
      case Phase::Began:
        // A finger id the screen reuses starts afresh.
        if (holder) holder->TouchEnded();
        if (Control* c = FreeAt(controls, point, false))
          c->TouchBegan(t.fingerId, t.position, screen);
        break;
      case Phase::Moved:
      case Phase::Stationary:
        if (holder) {
          // Sent before the bounds test, so the control gets the move that carries the finger off
          // it.
          holder->TouchMoved(t.position, t.deltaPosition, screen);
          if (holder->Rect().Contains(point) || holder->SwipeOut()) break;
          holder->TouchEnded();
        }
        // Also reached by a finger let go just above, so it can pass from one control to a
        // swipe-in neighbour in a single frame.
        if (t.phase == Phase::Moved)
          if (Control* c = FreeAt(controls, point, true))
            c->TouchBegan(t.fingerId, t.position, screen);
        break;
      case Phase::Ended:
        if (holder) holder->TouchEnded();
        break;
    }
  }
}

}  // namespace kit
