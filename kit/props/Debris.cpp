/*
 * Destroys its own object after `life` seconds, counted from Start.
 */
#include "kit/props/Debris.h"

#include "engine/core/GameObject.h"
#include "engine/res/FieldReader.h"

namespace kit {

void Debris::Start() {
  Invoke([this] { engine::Destroy(gameObject()); }, life);
}

void Debris::Read(engine::FieldReader& r) { r.Get("life", life); }

}  // namespace kit
