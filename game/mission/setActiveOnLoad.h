#pragma once
// Sets its own object's active state when the level starts.
#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace game {

class setActiveOnLoad : public engine::Component {
  NF_COMPONENT(setActiveOnLoad)
 public:
  bool active = false;
  void Read(engine::FieldReader& r) override;
  void Start() override;
};

}  // namespace game
