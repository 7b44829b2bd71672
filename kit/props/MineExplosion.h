#pragma once
// A mine: the player or a soldier stepping into its trigger, or any damage, sets it off once.
#include <string>

#include "engine/core/Component.h"
#include "engine/physics/TriggerInfo.h"
#include "engine/res/ComponentRegistry.h"

namespace kit {

class MineExplosion : public engine::Component {
  NF_COMPONENT(MineExplosion)
 public:
  float explosionDamage = 150.0f;
  float radius = 5.0f;
  float blastForce = 15.0f;
  std::string explosionSound;

  void Detonate();  // any damage sets it off
  void ApplyDamage(float) { Detonate(); }
  bool detonated() const { return _done; }
  void Read(engine::FieldReader& r) override;
  void OnTriggerEnter(const engine::TriggerInfo& t) override;

 private:
  bool _done = false;
};

}  // namespace kit
