#pragma once
// Removes a dead soldier's object after the body has lain for a while.
#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace kit {

class BodyRemover : public engine::Component {
  NF_COMPONENT(BodyRemover)
 public:
  float bodyStayTime = 5.0f;
  float sinkTime = 1.0f;  // sinks into the ground this long before it goes
  float sinkDepth = 1.2f;

  void StartRemove(float stayTime);
  bool removing() const { return _removing; }
  void Read(engine::FieldReader& r) override;

 private:
  engine::Routine Remove(float stayTime);
  bool _removing = false;
};

}  // namespace kit
