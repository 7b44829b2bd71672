/*
 * Feeds keyboard, mouse and game pad input into the same controls that touches drive. Apply looks
 * each control up by name through the caller's find and skips those it does not return. Action
 * buttons get only a held flag, while the move joystick and the look pad get axes and count as
 * held when these are not zero. It must run between the controls' BeginFrame, which clears the
 * feed, and EndFrame, which reads it.
 */
#include "kit/touch/DesktopFeed.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/core/Input.h"
#include "kit/touch/Control.h"
#include "kit/touch/Joystick.h"

namespace kit {
namespace {

using engine::Input;

struct PadPress {
  std::string_view action;
  std::string_view button;   // pad button, or empty
  std::string_view trigger;  // pad axis, or empty
};

constexpr std::array<PadPress, 5> kPadPresses{{
    {"Fire", "", "righttrigger"},
    {"Zoom", "", "lefttrigger"},
    {"Reload", "x", ""},
    {"Jump", "a", ""},
    {"Grenade", "rightshoulder", ""},
}};

float Finite(float v) { return std::isfinite(v) ? v : 0.0f; }

glm::vec2 Stick(std::string_view x, std::string_view y, float deadZone) {
  const glm::vec2 raw(Finite(Input::GetPadAxis(x)), -Finite(Input::GetPadAxis(y)));
  return Joystick::ApplyDeadZone(raw, deadZone);
}

bool PadHeld(const PadPress& p, float threshold) {
  if (!p.button.empty() && Input::GetPadButton(p.button)) return true;
  return !p.trigger.empty() && Input::GetPadAxis(p.trigger) > threshold;
}

}  // namespace

bool DesktopFeed::BindingHeld(const KeyBindings& bindings, std::string_view action) {
  for (const auto& key : bindings.KeysFor(action)) {
    const int mouse = KeyBindings::MouseButtonOf(key);
    // A binding that names a mouse button yields its number, zero or above; a negative result
    // means a keyboard key.
    if (mouse >= 0 ? Input::GetMouseButton(mouse) : Input::GetKey(key)) return true;
  }
  return false;
}

void DesktopFeed::Apply(const Find& find, const KeyBindings& bindings,
                        const DesktopSettings& settings) {
  const bool pad = Input::padConnected();
  for (const auto& action : KeyBindings::Actions()) {
    Control* c = find(action);
    if (!c) continue;
    bool held = BindingHeld(bindings, action);
    for (const auto& p : kPadPresses)
      if (pad && p.action == action && PadHeld(p, settings.triggerThreshold)) held = true;
    c->Feed(held, glm::vec2(0.0f));
  }

  if (Control* move = find(kMoveJoystick)) {
    const auto key = [&](std::string_view a) { return BindingHeld(bindings, a) ? 1.0f : 0.0f; };
    glm::vec2 keys(key("Right") - key("Left"), key("Forward") - key("Back"));
    // A diagonal is as fast as a straight line.
    if (glm::length(keys) > 1.0f) keys = glm::normalize(keys);
    glm::vec2 axes = keys;
    if (pad) axes += Stick("leftx", "lefty", settings.stickDeadZone);
    // Keys and stick add up, so the sum is limited again: Forward (0, 1) plus a stick at (1, 0)
    // gives (1, 1), cut to about (0.71, 0.71). Shorter vectors keep their length for slow walking.
    if (glm::length(axes) > 1.0f) axes = glm::normalize(axes);
    // Opposite keys cancel out: Left and Right together give zero, which does not count as held.
    move->Feed(axes != glm::vec2(0.0f), axes);
  }

  if (Control* look = find(kRotatePad)) {
    glm::vec2 axes(0.0f);
    const bool buttonHeld =
        Input::GetMouseButton(0) || Input::GetMouseButton(1) || Input::GetMouseButton(2);
    // Unless mouse look is set to Always, mouse movement turns the view only while one of the
    // three buttons is down.
    if (settings.mouseLook == MouseLook::Always || buttonHeld)
      axes += glm::vec2(Finite(Input::mouseDelta().x), Finite(Input::mouseDelta().y)) *
              settings.mouseSensitivity;
    if (pad) axes += Stick("rightx", "righty", settings.stickDeadZone) * settings.stickLookSpeed;
    axes = glm::clamp(axes, glm::vec2(-1.0f), glm::vec2(1.0f));
    look->Feed(axes != glm::vec2(0.0f), axes);
  }
}

}  // namespace kit
