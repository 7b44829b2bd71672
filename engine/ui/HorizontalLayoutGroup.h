#pragma once
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/LinearLayoutGroup.h"

namespace engine {

// Children left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
  NF_COMPONENT(HorizontalLayoutGroup)
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

}  // namespace engine
