#pragma once
// Wires buttons and toggles to handlers in code. A click handler can play the button sound
// first; toggles never play one.
#include <concepts>
#include <functional>
#include <tuple>
#include <utility>

#include "engine/core/Signal.h"
#include "engine/ui/Graphic.h"

namespace game {

class EventTriggerListener {
 public:
  EventTriggerListener() = delete;

  // Adds a click handler to `button` (nothing when it is missing). With `clickSound` the
  // effect Sound_Button plays before the callback. Returns the handler id (0 when missing).
  static engine::Signal<>::Id OnClickAddListener(engine::Button* button,
                                                 std::function<void()> callback,
                                                 bool clickSound = true);

  // A click handler that calls `callback` with fixed arguments and plays no sound.
  template <class F, class P1, class... Rest>
  requires std::invocable<F&, P1&, Rest&...>
  static engine::Signal<>::Id OnClickAddListener(engine::Button* button, F callback, P1 p1,
                                                 Rest... rest) {
    if (!button) return 0;
    return button->onClick.Add(
        [callback = std::move(callback),
         args = std::make_tuple(std::move(p1), std::move(rest)...)]() mutable {
          std::apply(callback, args);
        });
  }

  // Adds a value-changed handler to `toggle` (nothing when it is missing); the callback gets
  // the new value. `clickSound` is accepted for symmetry: toggles play no sound.
  static engine::Signal<bool>::Id OnToggleValueChangedListener(engine::Toggle* toggle,
                                                               std::function<void(bool)> callback,
                                                               bool clickSound = true);

  // Plays the button sound through the audio manager (a warning when there is none).
  static void PlayClickSound();
};

}  // namespace game
