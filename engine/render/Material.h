#pragma once
// How a mesh's surface looks.
#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace engine {

struct Material {
  glm::vec4 color{1.0f};  // alpha below 1 draws the mesh blended, after the opaque ones
  TextureId texture = kWhiteTexture;
  glm::vec2 uvScale{1.0f};   // texture repeats across the mesh's 0..1 coordinates
  bool unlit = false;        // ignore the sun (muzzle flashes, screens, lamps)
  glm::vec3 emissive{0.0f};  // added after lighting
};

}  // namespace engine
