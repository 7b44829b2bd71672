#pragma once
// Layer masks in content: a bit mask number or a list of layer numbers ([0, 11, 13]).
#include "engine/physics/PhysicsLayers.h"
#include "engine/res/FieldReader.h"

namespace game::mission {

void ReadMask(engine::FieldReader& r, const char* field, engine::LayerMask& out);

}  // namespace game::mission
