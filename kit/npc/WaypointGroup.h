#pragma once
// A patrol route: its children, in order, are the points.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace kit {

class WaypointGroup : public engine::Component {
  NF_COMPONENT(WaypointGroup)
 public:
  bool loop = true;
  std::vector<glm::vec3> Points() const;  // world positions of the children
  void Read(engine::FieldReader& r) override;
};

}  // namespace kit
