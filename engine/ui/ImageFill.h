#pragma once
// Geometry of a partly filled image (health bars, cooldown clocks) in its local rect.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

struct FillMesh {
  std::vector<glm::vec2> positions;  // local units, y up
  std::vector<glm::vec2> uvs;        // v down, (0, 0) the picture's top-left
  std::vector<std::uint32_t> indices;
};

class ImageFill {
 public:
  // Empty when nothing shows (amount 0 or not a number).
  static FillMesh Build(glm::vec2 min, glm::vec2 max, FillMethod method, float amount, int origin,
                        bool clockwise);
};

}  // namespace engine
