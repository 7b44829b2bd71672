#pragma once
// A crate, a fence, a window: enough damage breaks it into a few falling pieces (or it just
// goes, with dust).
#include <string>

#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace kit {

class BreakableObject : public engine::Component {
  NF_COMPONENT(BreakableObject)
 public:
  float hitPoints = 30.0f;
  std::string breakSound;
  int debrisCount = 4;      // 0: disappears without pieces
  float debrisLife = 4.0f;  // seconds the pieces lie around

  void ApplyDamage(float damage);
  bool broken() const { return _broken; }
  void Read(engine::FieldReader& r) override;

 private:
  void Break();
  bool _broken = false;
};

}  // namespace kit
