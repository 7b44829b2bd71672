/*
 * Gives a patrol route as the current world positions of its child objects, read afresh on each
 * call.
 */
#include "kit/npc/WaypointGroup.h"

#include "engine/core/GameObject.h"
#include "engine/res/FieldReader.h"

namespace kit {

std::vector<glm::vec3> WaypointGroup::Points() const {
  std::vector<glm::vec3> out;
  for (auto& child : transform()->Children()) out.push_back(child->transform()->position());
  return out;
}

void WaypointGroup::Read(engine::FieldReader& r) { r.Get("loop", loop); }

}  // namespace kit
