/*
 * Spins its transform about its own up axis once a delayed look-up has found a Rigidbody; without
 * one the model stays still.
 */
#include "game/mission/RotateWeapon.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/res/FieldReader.h"

namespace game {

void RotateWeapon::Read(engine::FieldReader& r) { r.Get("speed", speed); }

void RotateWeapon::OnEnable() {
  startRo = false;
  // The body may join a moment after the model appears.
  Invoke(
      [this] {
        rigid = gameObject()->GetComponent<engine::Rigidbody>();
        if (!rigid) return;
        // Height stays free so the body can drop, while physics may not turn it.
        rigid->constraints =
            engine::kFreezeRotation | engine::kFreezePositionX | engine::kFreezePositionZ;
        startRo = true;
      },
      0.1f);
}

void RotateWeapon::Update() {
  if (!startRo) return;
  const float deg = speed * engine::Time::deltaTime();
  // Right-multiplying turns about the local axis; speed 90 over a 0.02 s frame gives 1.8 degrees.
  transform()->localRotation =
      transform()->localRotation * glm::angleAxis(glm::radians(deg), glm::vec3(0, 1, 0));
}

}  // namespace game
