/*
 * Keeps a list of enabled cameras and converts between world, view and screen space. Enabling adds
 * a camera to the list, and disabling or destroying removes it, which is what main() relies on
 * when it searches. The matrices and the point conversions share Pose() and the same field of view
 * and aspect limits, so picking agrees with what is drawn.
 */
#include "engine/scene3d/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/res/FieldReader.h"

namespace engine {
namespace {
std::vector<Camera*>& EnabledCameras() {
  static std::vector<Camera*> list;
  return list;
}
// The world is laid out with +X right, +Y up, +Z ahead; GL looks down -Z, so the view flips Z.
const glm::mat4 kFlipZ = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));

// Zero, negative, tiny or non-finite ratios become 1, which keeps the divisions by aspect finite.
float SafeAspect(float aspect) { return std::isfinite(aspect) && aspect > 1e-4f ? aspect : 1.0f; }
}  // namespace

Camera::~Camera() { Leave(); }

void Camera::OnEnable() {
  // The flag keeps a camera in the list at most once, even if OnEnable is called twice.
  if (_listed) return;
  _listed = true;
  EnabledCameras().push_back(this);
}

void Camera::OnDisable() { Leave(); }

// Does nothing when not listed, so the destructor can call it after OnDisable. Without the
// destructor's call the list could keep a dangling pointer.
void Camera::Leave() {
  if (!_listed) return;
  _listed = false;
  std::erase(EnabledCameras(), this);
}

// With several tagged cameras the one enabled earliest wins; disabling and re-enabling a camera
// moves it to the back.
Camera* Camera::main() {
  for (Camera* c : EnabledCameras())
    if (c->gameObject() && c->gameObject()->CompareTag("MainCamera") && !c->IsDestroyPending())
      return c;
  return nullptr;
}

glm::mat4 Camera::Pose() const {
  const Transform* t = transform();
  if (!t) return glm::mat4(1.0f);
  return glm::translate(glm::mat4(1.0f), t->position()) * glm::mat4_cast(t->rotation());
}

// The inverse pose puts a point 5 units ahead at z = 5, and the flip makes that -5, where the
// projection expects it.
glm::mat4 Camera::ViewMatrix() const { return kFlipZ * glm::inverse(Pose()); }

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
  const float fov = std::clamp(fieldOfView, 1.0f, 179.0f);
  const float n = std::max(nearClip, 1e-4f);
  // Far is kept just beyond near, because equal planes would divide by zero in the projection.
  const float f = std::max(farClip, n * 1.001f);
  return glm::perspective(glm::radians(fov), SafeAspect(aspect), n, f);
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen, glm::vec2 screenSize) const {
  const glm::vec2 size = glm::max(screenSize, glm::vec2(1.0f));
  const glm::vec2 ndc = glm::vec2(screen) / size * 2.0f - 1.0f;
  const float t = std::tan(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)) * 0.5f);
  const float aspect = SafeAspect(size.x / size.y);
  // screen.z is the depth along the view, not the distance along the ray. At 90 degrees t is 1, so
  // the top right corner of an 800x600 screen at depth 10 gives local (13.33, 10, 10). Pose() has
  // no Z flip, so ahead stays positive.
  const glm::vec4 local(ndc.x * t * aspect * screen.z, ndc.y * t * screen.z, screen.z, 1.0f);
  return glm::vec3(Pose() * local);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world, glm::vec2 screenSize) const {
  const glm::vec2 size = glm::max(screenSize, glm::vec2(1.0f));
  const glm::vec3 local = glm::vec3(glm::inverse(Pose()) * glm::vec4(world, 1.0f));
  const float t = std::tan(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)) * 0.5f);
  const float aspect = SafeAspect(size.x / size.y);
  // A point on the camera plane has no screen position; keep it finite.
  const float z = std::abs(local.z) < 1e-6f ? 1e-6f : local.z;
  const glm::vec2 ndc(local.x / (z * t * aspect), local.y / (z * t));
  // x and y use the adjusted z, but the returned depth is the real one, so callers can still test
  // its sign.
  return {(ndc.x + 1.0f) * 0.5f * size.x, (ndc.y + 1.0f) * 0.5f * size.y, local.z};
}

void Camera::Read(FieldReader& r) { NF_FIELDS(r, fieldOfView, nearClip, farClip); }

}  // namespace engine
