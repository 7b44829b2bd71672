#pragma once
// A broken piece: falls and tumbles, then goes after its life.
#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace kit {

class Debris : public engine::Component {
  NF_COMPONENT(Debris)
 public:
  float life = 4.0f;
  void Read(engine::FieldReader& r) override;
  void Start() override;
};

}  // namespace kit
