#include "kit/props/FallingFruit.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/res/FieldReader.h"

namespace kit {

void FallingFruit::ApplyDamage(float /*damage*/) {
  if (_fallen) return;
  _fallen = true;
  // Off whatever held it, so its fall is its own.
  transform()->SetParent(nullptr, true);
  auto* rb = gameObject()->GetComponent<engine::Rigidbody>();
  if (!rb) {
    rb = gameObject()->AddComponent<engine::Rigidbody>();
    rb->mass = mass;
  }
  rb->isKinematic = false;
  rb->useGravity = true;
  rb->WakeUp();
}

void FallingFruit::Read(engine::FieldReader& r) { r.Get("mass", mass); }

}  // namespace kit
