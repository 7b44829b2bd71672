#pragma once
// A marker placed in layouts; it does nothing on its own.
#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace game {

class TopBottom : public engine::Component {
  NF_COMPONENT(TopBottom)
};

}  // namespace game
