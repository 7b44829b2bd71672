#pragma once
// The player entering the volume lights one floor and darkens another.
#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace game {

class toggleFloorLights : public engine::Component {
  NF_COMPONENT(toggleFloorLights)
 public:
  engine::Ref<engine::GameObject> floorToActivate;
  engine::Ref<engine::GameObject> floorToDeactivate;
  void Read(engine::FieldReader& r) override;
  void OnTriggerEnter(const engine::TriggerInfo& t) override;
};

}  // namespace game
