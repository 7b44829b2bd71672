#pragma once
// Which UI graphic is on top at a window pixel: the last one drawn there that is a
// raycast target, inside every mask above it and under no canvas group that lets
// pointers through.
#include <glm/glm.hpp>

namespace engine {

class Graphic;

class UIRaycast {
 public:
  // Null when the point is over no UI.
  static Graphic* Hit(glm::vec2 px);
};

}  // namespace engine
