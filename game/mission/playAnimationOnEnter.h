#pragma once
// A lift between two floors: the player stepping in rides it the other way.
#include <string>

#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace engine {
class Animator;
}

namespace game {

class playAnimationOnEnter : public engine::Component {
  NF_COMPONENT(playAnimationOnEnter)
 public:
  static constexpr float kLowerFloorBelow = -10.0f;
  engine::Ref<engine::Animator> animationTarget;  // the cabin
  std::string stateToDownName, stateToUpName;
  bool isUp = false;
  bool playerInside = false;

  void Read(engine::FieldReader& r) override;
  void Start() override;
  void OnTriggerEnter(const engine::TriggerInfo& t) override;
  void OnTriggerExit(const engine::TriggerInfo& t) override;
};

}  // namespace game
