#pragma once
// Something hanging or balanced (fruit, a lamp, a sign): any hit lets it fall under physics.
#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace kit {

class FallingFruit : public engine::Component {
  NF_COMPONENT(FallingFruit)
 public:
  float mass = 1.0f;  // of the body it gets when it has none

  void ApplyDamage(float damage);  // any hit lets it fall
  bool fallen() const { return _fallen; }
  void Read(engine::FieldReader& r) override;

 private:
  bool _fallen = false;
};

}  // namespace kit
