#pragma once
// First-person look: yaw turns the player body, pitch the camera. The aim assist sets the yaw.
#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace kit {

class InputSource;

class CameraLook : public engine::Component {
  NF_COMPONENT(CameraLook)
 public:
  float sensitivity = 2.0f;  // degrees per unit of look input
  float minPitch = -70.0f, maxPitch = 80.0f;
  float smoothing = 0.0f;                // 0 = none
  engine::Ref<engine::GameObject> body;  // turned by yaw; the camera object is pitched

  float horizontalAngle() const { return _yaw; }  // degrees, 0..360
  void SetHorizontalAngle(float degrees);
  float verticalAngle() const { return _pitch; }  // degrees, positive looks up
  void SetVerticalAngle(float degrees);
  // This frame's look input (the player controller passes lookX/lookY).
  void AddInput(float x, float y);
  void Read(engine::FieldReader& r) override;
  void Awake() override;
  void Update() override;

 private:
  void Apply(float yaw, float pitch);
  engine::Transform* Body() const;
  float _yaw = 0.0f, _pitch = 0.0f;
  float _shownYaw = 0.0f, _shownPitch = 0.0f;  // behind the targets while smoothing
};

}  // namespace kit
