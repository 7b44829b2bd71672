#pragma once
// Primitive meshes the game assembles its soldiers, guns and buildings from. All are
// centred on the origin with +Y up, outward normals and counter-clockwise front faces.
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

// Axis-aligned box of the given full size; each face maps the whole texture.
MeshData MakeBox(glm::vec3 size);
// Flat in XZ at y = 0, facing +Y.
MeshData MakePlane(float width, float depth);
// Along Y, from -height/2 to +height/2, with caps.
MeshData MakeCylinder(float radius, float height, int segments = 16);
// Along Y; `height` is the full height including both caps (at least 2 * radius).
MeshData MakeCapsule(float radius, float height, int segments = 16);
// `segments` around; half as many from pole to pole.
MeshData MakeSphere(float radius, int segments = 16);

struct MeshPart {
  MeshData mesh;
  glm::mat4 transform{1.0f};
  glm::vec4 color{1.0f};  // multiplied into the part's vertex colours
};

// One mesh from many parts, each moved by its transform. Mirroring transforms keep
// faces pointing outward.
MeshData Combine(const std::vector<MeshPart>& parts);

}  // namespace engine
