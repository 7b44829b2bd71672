#pragma once
// On a spawn point: the patrol routes a soldier spawned there may be given.
#include <vector>

#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace game {

class SpawnWay : public engine::Component {
  NF_COMPONENT(SpawnWay)
 public:
  std::vector<engine::Ref<engine::GameObject>> wayPointList;  // objects with WaypointGroup
  void Read(engine::FieldReader& r) override;
};

}  // namespace game
