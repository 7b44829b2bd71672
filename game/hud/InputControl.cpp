/*
 * Turns touch controls and bound buttons into the movement, look and action values held in this
 * component. Start finds the player controller and the controls, and Update rewrites the values
 * each frame unless they are driven from outside or the player is absent or restarting. Look
 * sensitivity arrives through an event that is listened to only while the component is enabled.
 */
#include "game/hud/InputControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/res/FieldReader.h"
#include "game/frame/EventDispatcher.h"
#include "game/frame/EventStringEnum.h"
#include "kit/shooter/PlayerController.h"
#include "kit/touch/TouchControls.h"

namespace game {
namespace {

constexpr float kMaxMove = 3.0f;

EventManager& Bus() { return EventDispatcher::GetInstance().GetEventManagerInstance(); }

glm::vec2 Axes(kit::TouchControls& touch, const char* name) {
  return {touch.GetAxis(name, kit::Axis::Horizontal), touch.GetAxis(name, kit::Axis::Vertical)};
}

}  // namespace

void InputControl::Read(engine::FieldReader& r) {
  NF_FIELDS(r, deadzone, lookOffset, moveOffset, MouseLookSensitivity, fireBtnImage);
}

void InputControl::Start() {
  playerControllerComponent =
      engine::Ref<kit::PlayerController>(gameObject()->GetComponent<kit::PlayerController>());
  auto& touch = kit::TouchControls::Instance();
  moveJoystic = touch.GetJoystick(kMoveJoystick);
  rotatePad = touch.GetTouchPad(kRotatePad);
  // The dead zone is applied here; the stick's own would take a second bite out of it.
  if (moveJoystic) moveJoystic->SetDeadZone(0.0f);
}

void InputControl::OnEnable() {
  try {
    Bus().AddEventListener(EventStringEnum::OnSensitivityValueChanged,
                           Listener<float>::Bind(this, &InputControl::OnSensitivityValueChanged));
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("input: ") + e.what());
  }
}

void InputControl::OnDisable() {
  try {
    // Names the same event, object and method as OnEnable, so the two calls must be changed
    // together. As there, an exception is logged and goes no further.
    Bus().RemoveEventListener(
        EventStringEnum::OnSensitivityValueChanged,
        Listener<float>::Bind(this, &InputControl::OnSensitivityValueChanged));
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("input: ") + e.what());
  }
}

// Applies a radial dead zone and rescales the rest, so output grows from 0 at the edge instead of
// jumping. With a zone of 0.2, (0.6, 0) has length 0.6 and becomes (0.4 / 0.8, 0) = (0.5, 0),
// while full deflection stays 1. Non-finite input gives zero.
glm::vec2 InputControl::ApplyDeadZone(glm::vec2 v, float zone) {
  if (!std::isfinite(v.x) || !std::isfinite(v.y)) return glm::vec2(0.0f);
  const float m = glm::length(v);
  if (m < zone) return glm::vec2(0.0f);
  // With a zone of 0 a centred stick gets this far, and the tiny-length test avoids dividing by
  // zero.
  const glm::vec2 dir = m <= 0.00001f ? glm::vec2(0.0f) : v / m;
  // A dead zone of 1 or more leaves nothing to scale into.
  if (zone >= 1.0f) return glm::vec2(0.0f);
  return dir * ((m - zone) / (1.0f - zone));
}

// Opposite buttons held together cancel out, just as when neither is held.
float InputControl::ButtonAxis(bool negative, bool positive) {
  if (negative == positive) return 0.0f;
  return positive ? 1.0f : -1.0f;
}

void InputControl::Update() {
  // The bot writes the values itself.
  if (externallyDriven) return;
  auto* pc = playerControllerComponent.get();
  if (!pc || pc->restarting) {
    // Cleared so that a held trigger does not stay on while the player restarts.
    fireHold = false;
    return;
  }
  auto& touch = kit::TouchControls::Instance();
  leftHold = touch.GetButton("Left");
  rightHold = touch.GetButton("Right");
  forwardHold = touch.GetButton("Forward");
  backHold = touch.GetButton("Back");
  moveXButton = ButtonAxis(leftHold, rightHold);
  moveYButton = ButtonAxis(backHold, forwardHold);

  moveInput = ApplyDeadZone(Axes(touch, kMoveJoystick), deadzone);
  lookInput = ApplyDeadZone(Axes(touch, kRotatePad), deadzone);

  // Buttons and stick add up before scaling, and the clamp caps the sum: button 1 plus stick 0.5
  // with moveOffset 4 makes 6, which is cut to 3.
  moveX = std::clamp((moveXButton + moveInput.x) * moveOffset, -kMaxMove, kMaxMove);
  moveY = std::clamp((moveYButton + moveInput.y) * moveOffset, -kMaxMove, kMaxMove);
  // The added 0.5 keeps looking possible at the lowest setting: sensitivity 0 gives half of
  // lookOffset, and 0.5 gives exactly lookOffset.
  const float look = lookOffset * (MouseLookSensitivity + 0.5f);
  lookX = lookInput.x * look;
  lookY = lookInput.y * look;

  fireHold = touch.GetButton("Fire");
  zoomHold = touch.GetButton("Zoom");
  firePress = touch.GetButtonDown("Fire");
  fireUp = touch.GetButtonUp("Fire");
  zoomPress = touch.GetButtonDown("Zoom");
  reloadPress = touch.GetButtonDown("Reload");
  jumpHold = touch.GetButton("Jump");
  jumpPress = touch.GetButtonDown("Jump");
}

void InputControl::OnSensitivityValueChanged(float value) {
  // A non-finite value is ignored and the last good one kept, since it would otherwise spread into
  // lookX and lookY.
  if (std::isfinite(value)) MouseLookSensitivity = value;
}

void InputControl::TouchPadSwipe(bool value) {
  kit::TouchControls::Instance().SetSwipeIn(kRotatePad, value);
  // While the pad takes sliding touches the fire button must not steal them.
  if (auto* img = fireBtnImage.get()) img->raycastTarget = !value;
}

void InputControl::TouchPadSwipeOut(bool value) {
  kit::TouchControls::Instance().SetSwipeOut(kRotatePad, value);
}

float InputControl::AccelerateInput(float input) const {
  // The factors 0.125 and 8 cancel, leaving input times its absolute value, scaled by frame time
  // relative to 60 frames per second. At that rate 0.5 gives 0.25 and -0.5 gives -0.25, so small
  // movements are damped and the sign survives.
  return input * 0.125f * (std::abs(input) * 8.0f) * engine::Time::smoothDeltaTime() * 60.0f;
}

}  // namespace game
