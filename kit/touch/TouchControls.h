#pragma once
// The named touch controls of a level and their state this frame. Made with the standard set
// (see AddStandardLayout); the game may move, add or remove controls. State is read from
// engine::Input once a frame: on the first question asked in a frame, or from a world frame
// hook when nobody asked, so a press seen by nobody still ends in time.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/touch/Button.h"
#include "kit/touch/Control.h"
#include "kit/touch/DesktopFeed.h"
#include "kit/touch/Joystick.h"
#include "kit/touch/KeyBindings.h"
#include "kit/touch/TouchControlsView.h"
#include "kit/touch/TouchPad.h"

namespace engine {
class FrameHookSlot;
}

namespace kit {

class TouchControls {
 public:
  static TouchControls& Instance();

  // A control with a name already in use replaces it (with a warning). Controls added later
  // lie on top of earlier ones for touches.
  Joystick& AddJoystick(std::string name, ScreenRect rect);
  TouchPad& AddTouchPad(std::string name, ScreenRect rect);
  Button& AddButton(std::string name, ScreenRect rect);
  bool Remove(std::string_view name);
  // "rotatePad" (right of the screen), "moveJoystick" (lower left), the on-screen buttons
  // Fire, Zoom, Reload, Jump, Grenade, and the keyboard-only buttons Forward, Left, Back, Right.
  void AddStandardLayout();
  void Clear();

  Control* Get(std::string_view name);
  Joystick* GetJoystick(std::string_view name);
  TouchPad* GetTouchPad(std::string_view name);
  // Missing names read zero and false.
  float GetAxis(std::string_view name, Axis axis);
  bool GetButton(std::string_view name);
  bool GetButtonDown(std::string_view name);
  bool GetButtonUp(std::string_view name);
  // False when there is no such control.
  bool SetEnabled(std::string_view name, bool enabled);
  bool SetSwipeIn(std::string_view name, bool on);
  bool SetSwipeOut(std::string_view name, bool on);

  DesktopSettings& Desktop() { return _desktop; }
  // Read from DataPath()/bindings.json on the first update unless set before.
  const KeyBindings& Bindings();
  void SetBindings(KeyBindings bindings);
  void LoadBindings();

  // Reads this frame's input now, whether or not it was read already this frame.
  void Update();

  TouchControlsView View();
  // On-screen controls are drawn once the screen has been touched.
  static bool ShouldDraw();

  // Tests: the standard layout, default settings, bindings read again, nothing held.
  void ResetForTests();

 private:
  TouchControls();
  template <class T>
  T& Add(std::string name, ScreenRect rect);
  template <class T>
  T* GetAs(std::string_view name);
  // Updates unless this frame's input was read already.
  void Refresh();

  std::vector<std::unique_ptr<Control>> _controls;
  DesktopSettings _desktop;
  std::optional<KeyBindings> _bindings;
  std::unique_ptr<engine::FrameHookSlot> _hook;
  std::optional<std::int64_t> _updatedFrame;
};

}  // namespace kit
