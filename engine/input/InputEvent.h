#pragma once
// Input as the window reports it, free of any platform's types. Positions are in
// drawable pixels, origin top-left, y down.
#include <cstdint>
#include <string>
#include <utility>

namespace engine {

enum class InputEventType : std::uint8_t {
  KeyDown,
  KeyUp,
  TextInput,
  TextEditing,
  MouseMove,
  MouseButtonDown,
  MouseButtonUp,
  MouseWheel,
  TouchDown,
  TouchMove,
  TouchUp,
  ControllerAxis,
  ControllerButtonDown,
  ControllerButtonUp,
  ControllerAdded,
  ControllerRemoved,
  FocusLost,
  FocusGained,
  Resized,
  Quit,
};

// Mouse buttons as numbered here.
inline constexpr int kMouseLeft = 1;
inline constexpr int kMouseMiddle = 2;
inline constexpr int kMouseRight = 3;

struct InputEvent {
  InputEventType type = InputEventType::Quit;
  // Key name ("Escape", "W", "Space", "F11", "Return", "Left Shift"), controller axis
  // ("leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger") or
  // controller button ("a", "b", "x", "y", "start", "back", "leftshoulder", "dpup", ...).
  std::string name;
  bool repeat = false;  // KeyDown held long enough to repeat
  // TextInput: the UTF-8 typed. TextEditing: the composition so far.
  std::string text;
  int cursor = 0;           // TextEditing: cursor position in the composition
  int selectionLength = 0;  // TextEditing
  // MouseMove, buttons, touch: position. MouseMove, TouchMove: dx, dy moved.
  // MouseWheel: dx, dy scrolled (dy > 0 away from the user).
  float x = 0.0f, y = 0.0f, dx = 0.0f, dy = 0.0f;
  int button = 0;               // 1 left, 2 middle, 3 right, 4 and up extra buttons
  std::int64_t finger = 0;      // touch: which finger
  std::int32_t controller = 0;  // controller events: which controller
  float value = 0.0f;           // ControllerAxis: -1..1 (triggers 0..1)
  int width = 0, height = 0;    // Resized: new drawable size

  static InputEvent Of(InputEventType type) {
    InputEvent e;
    e.type = type;
    return e;
  }
  static InputEvent Key(InputEventType type, std::string keyName, bool isRepeat = false) {
    InputEvent e = Of(type);
    e.name = std::move(keyName);
    e.repeat = isRepeat;
    return e;
  }
  static InputEvent Text(std::string utf8) {
    InputEvent e = Of(InputEventType::TextInput);
    e.text = std::move(utf8);
    return e;
  }
  static InputEvent Mouse(InputEventType type, float px, float py, int mouseButton = 0) {
    InputEvent e = Of(type);
    e.x = px;
    e.y = py;
    e.button = mouseButton;
    return e;
  }
  static InputEvent Touch(InputEventType type, std::int64_t fingerId, float px, float py) {
    InputEvent e = Of(type);
    e.finger = fingerId;
    e.x = px;
    e.y = py;
    return e;
  }
};

}  // namespace engine
