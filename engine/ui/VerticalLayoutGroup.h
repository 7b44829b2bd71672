#pragma once
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/LinearLayoutGroup.h"

namespace engine {

// Children top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
  NF_COMPONENT(VerticalLayoutGroup)
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace engine
