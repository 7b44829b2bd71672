#pragma once
#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace engine {

// Clips the drawing of its object's descendants to its rectangle.
class RectMask : public Component {
  NF_COMPONENT(RectMask)
};

}  // namespace engine
