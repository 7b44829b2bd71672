#pragma once
// Keyboard, mouse and game pad driving the same named controls as the touch screen.
//
// Keys and mouse buttons press the buttons their bindings name; Forward/Left/Back/Right also
// steer "moveJoystick". Mouse motion turns "rotatePad": always by default, since levels keep
// the mouse in relative mode, or only while a mouse button is held when the game lets the
// cursor free (menus over a level). The pad's left stick steers "moveJoystick", the right stick
// turns "rotatePad", and its triggers and buttons press Fire (right trigger), Zoom (left
// trigger), Reload (x), Jump (a) and Grenade (right shoulder). Pads report y down; it is turned
// round here so that up and forward read +1.
#include <functional>
#include <string_view>

#include "kit/touch/KeyBindings.h"

namespace kit {

class Control;

enum class MouseLook { Always, WhileButtonHeld };

struct DesktopSettings {
  MouseLook mouseLook = MouseLook::Always;
  float mouseSensitivity = 0.1f;  // axis units per pixel of motion in a frame
  float stickDeadZone = 0.15f;    // game-pad sticks drift a little at rest
  float stickLookSpeed = 1.0f;    // right stick to "rotatePad"
  float triggerThreshold = 0.5f;  // how far a trigger goes in before it counts as pressed
};

class DesktopFeed {
 public:
  using Find = std::function<Control*(std::string_view)>;
  static constexpr std::string_view kMoveJoystick = "moveJoystick";
  static constexpr std::string_view kRotatePad = "rotatePad";

  // Feeds this frame's engine::Input into the controls find returns (missing names are skipped).
  static void Apply(const Find& find, const KeyBindings& bindings, const DesktopSettings& settings);

  // Any key or mouse button bound to action is down.
  static bool BindingHeld(const KeyBindings& bindings, std::string_view action);
};

}  // namespace kit
