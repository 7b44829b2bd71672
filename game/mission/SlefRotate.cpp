/*
 * Turns the model a little in each Update, reversing at the limits when range is set, and adds the
 * turn from a drag. A drag starts with a press whose ray hits the model and ends on release.
 */
#include "game/mission/SlefRotate.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/physics/Physics.h"
#include "engine/res/FieldReader.h"
#include "engine/scene3d/Camera.h"
#include "engine/ui/Canvas.h"

namespace game {

void SlefRotate::Read(engine::FieldReader& r) { NF_FIELDS(r, direction, range, rangeAngle); }

void SlefRotate::Turn(float degrees) {
  // Multiplying from the left turns about the world's up axis; from the right it would be the
  // model's own.
  transform()->SetRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)) *
                           transform()->rotation());
}

void SlefRotate::OnPressed(glm::vec2 pointer) {
  mousePos = pointer;
  _dragging = true;
}

bool SlefRotate::PressedOnModel() const {
  auto* cam = engine::Camera::main();
  if (!cam) return false;
  const glm::vec2 screen(engine::Canvas::ScreenWidth(), engine::Canvas::ScreenHeight());
  const glm::vec2 m = engine::Input::mousePosition();
  const glm::vec3 nearP = cam->ScreenToWorldPoint(glm::vec3(m, cam->nearClip), screen);
  const glm::vec3 farP = cam->ScreenToWorldPoint(glm::vec3(m, cam->farClip), screen);
  engine::RaycastHit hit;
  if (!engine::Physics::Instance().Linecast(nearP, farP, &hit)) return false;
  return hit.gameObject &&
         (hit.gameObject == gameObject() || hit.gameObject->transform()->IsChildOf(transform()));
}

void SlefRotate::Update() {
  if (range) {
    // For a pure turn about y this is the sine of half the angle, so a limit of 0.2 is about 23
    // degrees.
    const float y = transform()->localRotation.y;
    // Sets the sign instead of flipping it, so several frames beyond the limit don't make the
    // model jitter.
    if (y > rangeAngle) direction = -std::abs(direction);
    if (y < -rangeAngle) direction = std::abs(direction);
  }
  Turn(direction);

  if (engine::Input::GetMouseButtonDown(0) && PressedOnModel()) {
    OnPressed(engine::Input::mousePosition());
    return;
  }
  if (!_dragging) return;
  if (!engine::Input::GetMouseButton(0) && engine::Input::touchCount() == 0) {
    _dragging = false;
    return;
  }
  const glm::vec2 now = engine::Input::mousePosition();
  // Moving the pointer from x 100 to 110 turns the model by -5 degrees.
  Turn(0.5f * (mousePos.x - now.x));
  mousePos = now;
}

}  // namespace game
