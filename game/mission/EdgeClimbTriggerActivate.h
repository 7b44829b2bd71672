#pragma once
// Anything entering this volume switches on another trigger volume.
#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace engine {
class BoxCollider;
}

namespace game {

class EdgeClimbTriggerActivate : public engine::Component {
  NF_COMPONENT(EdgeClimbTriggerActivate)
 public:
  engine::Ref<engine::BoxCollider> triggerToActivate;
  void Read(engine::FieldReader& r) override;
  void OnTriggerEnter(const engine::TriggerInfo& t) override;
};

}  // namespace game
