#pragma once
// One area of a big map: where enemies and the player start, the pickup and the companion
// point paired with each player start.
#include <vector>

#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace game {

class BigLevelData : public engine::Component {
  NF_COMPONENT(BigLevelData)
 public:
  std::vector<engine::Ref<engine::GameObject>> enemiesSpwanPosition;
  std::vector<engine::Ref<engine::GameObject>> playerSpawnPosition;
  std::vector<engine::Ref<engine::GameObject>> pickUpList;             // one per player start
  std::vector<engine::Ref<engine::GameObject>> asPlayerSpawnPosition;  // one per player start
  void Read(engine::FieldReader& r) override;
};

}  // namespace game
