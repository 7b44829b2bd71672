#pragma once
// Triangle meshes as the game builds them; back ends upload them by id.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

using MeshId = std::uint32_t;
// Id 0 is never a mesh; drawing it does nothing.
inline constexpr MeshId kNoMesh = 0;

struct Vertex3D {
  glm::vec3 pos{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  glm::vec2 uv{0.0f};
  // Multiplies the material colour, so one combined mesh can carry many colours.
  glm::vec4 color{1.0f};
};

// Triangle list, counter-clockwise front faces.
struct MeshData {
  std::vector<Vertex3D> vertices;
  std::vector<std::uint32_t> indices;
};

}  // namespace engine
