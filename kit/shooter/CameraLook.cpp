#include "kit/shooter/CameraLook.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/res/FieldReader.h"

namespace kit {
namespace {

float Wrap360(float degrees) {
  // A NaN or infinite angle would otherwise stay in the yaw for good, as each later turn adds to
  // it.
  if (!std::isfinite(degrees)) return 0.0f;
  float d = std::fmod(degrees, 360.0f);
  if (d < 0.0f) d += 360.0f;
  return d;
}

// Shortest signed turn from a to b, in degrees.
float DeltaAngle(float a, float b) {
  // From 350 to 10: 10 - 350 + 540 is 200, less 180 gives +20, not -340.
  float d = std::fmod(b - a + 540.0f, 360.0f);
  if (d < 0.0f) d += 360.0f;
  return d - 180.0f;
}

}  // namespace

void CameraLook::Read(engine::FieldReader& r) {
  NF_FIELDS(r, sensitivity, minPitch, maxPitch, smoothing, body);
  if (minPitch > maxPitch) std::swap(minPitch, maxPitch);
}

engine::Transform* CameraLook::Body() const {
  if (auto* b = body.get()) return b->transform();
  return transform()->parent();
}

void CameraLook::Awake() {
  // Start from the pose the level placed the player in.
  glm::vec3 f(0.0f, 0.0f, 1.0f);
  if (auto* b = Body())
    f = b->forward();
  else
    f = transform()->forward();
  _yaw = Wrap360(glm::degrees(std::atan2(f.x, f.z)));
  _shownYaw = _yaw;
}

void CameraLook::SetHorizontalAngle(float degrees) {
  _yaw = Wrap360(degrees);
  _shownYaw = _yaw;
  Apply(_shownYaw, _shownPitch);
}

void CameraLook::SetVerticalAngle(float degrees) {
  if (!std::isfinite(degrees)) return;
  _pitch = std::clamp(degrees, minPitch, maxPitch);
  _shownPitch = _pitch;
  Apply(_shownYaw, _shownPitch);
}

void CameraLook::AddInput(float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  _yaw = Wrap360(_yaw + x * sensitivity);
  _pitch = std::clamp(_pitch + y * sensitivity, minPitch, maxPitch);
  if (smoothing <= 0.0f) {
    _shownYaw = _yaw;
    _shownPitch = _pitch;
  }
  // Applied at once so a shot later this frame goes where the player looks.
  Apply(_shownYaw, _shownPitch);
}

void CameraLook::Update() {
  if (smoothing > 0.0f) {
    // The exponential makes the speed independent of frame rate: with smoothing 0.1 and a 0.02 s
    // frame, k is about 0.18.
    const float k = 1.0f - std::exp(-engine::Time::deltaTime() / smoothing);
    _shownYaw = Wrap360(_shownYaw + DeltaAngle(_shownYaw, _yaw) * k);
    _shownPitch += (_pitch - _shownPitch) * k;
  } else {
    _shownYaw = _yaw;
    _shownPitch = _pitch;
  }
  Apply(_shownYaw, _shownPitch);
}

void CameraLook::Apply(float yaw, float pitch) {
  const glm::quat yawRot = glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0));
  // Rotating about +X tips forward (+Z) down, so looking up is a negative turn.
  const glm::quat pitchRot = glm::angleAxis(glm::radians(-pitch), glm::vec3(1, 0, 0));
  // A separate body takes the yaw in world space and the camera keeps just the pitch. Otherwise
  // this one transform carries both.
  if (auto* b = Body(); b && b != transform()) {
    b->SetRotation(yawRot);
    transform()->localRotation = pitchRot;
  } else {
    transform()->localRotation = yawRot * pitchRot;
  }
}

}  // namespace kit
