#pragma once
// A weapon model spinning on the spot (pickups, displays); it may still settle onto the ground.
#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace engine {
class Rigidbody;
}

namespace game {

class RotateWeapon : public engine::Component {
  NF_COMPONENT(RotateWeapon)
 public:
  float speed = 90.0f;  // degrees per second
  engine::Ref<engine::Rigidbody> rigid;
  bool startRo = false;

  void Read(engine::FieldReader& r) override;
  void OnEnable() override;
  void Update() override;
};

}  // namespace game
