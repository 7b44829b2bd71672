#pragma once
// Removes its object 5 seconds after it starts (spent effects).
#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace game {

class SM_destoryThisTimed : public engine::Component {
  NF_COMPONENT(SM_destoryThisTimed)
 public:
  static constexpr float kLifetime = 5.0f;
  void Start() override;
};

}  // namespace game
