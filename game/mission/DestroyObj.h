#pragma once
// Removes its object after a time its caller chooses.
#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace game {

class DestroyObj : public engine::Component {
  NF_COMPONENT(DestroyObj)
 public:
  void DestroySelfObj(float time);
};

}  // namespace game
