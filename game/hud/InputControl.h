#pragma once
// The player's controls: every frame the touch controls (which the desktop's keys, mouse and
// game pad also drive) become the movement, look and button values the player controller reads.
#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "kit/shooter/InputSource.h"

namespace kit {
class PlayerController;
class Joystick;
class TouchPad;
}  // namespace kit

namespace game {

class InputControl : public kit::InputSource {
  NF_COMPONENT(InputControl)
 public:
  static constexpr const char* kMoveJoystick = "moveJoystick";
  static constexpr const char* kRotatePad = "rotatePad";

  engine::Ref<kit::PlayerController> playerControllerComponent;
  bool leftHold = false, rightHold = false, forwardHold = false, backHold = false;
  float moveXButton = 0.0f, moveYButton = 0.0f;
  float deadzone = 0.2f;
  float lookOffset = 1.0f;
  float moveOffset = 3.0f;
  glm::vec2 moveInput{0.0f}, lookInput{0.0f};
  float MouseLookSensitivity = 0.5f;
  bool xboxDpadLeftHold = false, xboxDpadRightHold = false, xboxDpadUpHold = false,
       xboxDpadDownHold = false, xbdpLstate = false, xbdpRstate = false, xbdpUstate = false,
       xbdpDstate = false, xbdpLstateLast = false, xbdpRstateLast = false, xbdpUstateLast = false,
       xbdpDstateLast = false;
  kit::Joystick* moveJoystic = nullptr;
  kit::TouchPad* rotatePad = nullptr;
  engine::Ref<engine::Image> fireBtnImage;

  void Read(engine::FieldReader& r) override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnSensitivityValueChanged(float value);
  void TouchPadSwipe(bool value);
  void TouchPadSwipeOut(bool value);
  float AccelerateInput(float input) const;

  // Radial dead zone: zero inside, rising from zero at its edge to full length at full tilt.
  static glm::vec2 ApplyDeadZone(glm::vec2 v, float deadzone);
  // -1, 0 or 1 from two opposite buttons; both held cancel out.
  static float ButtonAxis(bool negative, bool positive);
};

}  // namespace game
