#pragma once
// Everything one frame shows, filled by the engine and drawn by a back end.
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/UIDrawList.h"

namespace engine {

struct Camera3D {
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::vec3 position{0.0f};
};

struct DirectionalLight {
  glm::vec3 direction{-0.3f, -1.0f, -0.2f};  // the way the light travels
  glm::vec3 color{1.0f};
  glm::vec3 ambient{0.3f};
};

// Linear by distance from the camera.
struct Fog {
  bool enabled = false;
  glm::vec3 color{0.6f};
  float start = 30.0f;
  float end = 200.0f;
};

// A gradient behind everything: bottom below the horizon, horizon, top overhead.
struct Sky {
  bool enabled = false;
  glm::vec3 top{0.25f, 0.45f, 0.85f};
  glm::vec3 horizon{0.75f, 0.85f, 0.95f};
  glm::vec3 bottom{0.35f, 0.35f, 0.38f};
  // The way sunlight travels (pass the light's direction); the disc sits opposite.
  glm::vec3 sunDirection{-0.3f, -1.0f, -0.2f};
  glm::vec3 sunColor{0.0f};  // black: no sun disc
};

struct MeshDraw {
  MeshId mesh = kNoMesh;
  glm::mat4 model{1.0f};
  Material material;
};

// A camera-facing sprite (smoke, sparks, muzzle flash) centred on `position`.
struct BillboardDraw {
  glm::vec3 position{0.0f};
  glm::vec2 size{1.0f};
  glm::vec4 color{1.0f};
  TextureId texture = kWhiteTexture;
  float rotation = 0.0f;  // radians, around the view axis
  bool additive = false;
};

// A tracer or beam, drawn as a quad that turns to face the camera.
struct LineDraw {
  glm::vec3 a{0.0f};
  glm::vec3 b{0.0f};
  float width = 0.05f;
  glm::vec4 color{1.0f};
};

struct Scene3D {
  bool enabled = false;
  Camera3D camera;
  DirectionalLight light;
  Fog fog;
  Sky sky;
  std::vector<MeshDraw> meshes;
  std::vector<BillboardDraw> billboards;
  std::vector<LineDraw> lines;
};

struct RenderFrame {
  glm::ivec2 size{0};  // pixels
  glm::vec4 clearColor{0.0f, 0.0f, 0.0f, 1.0f};
  Scene3D scene;
  UIDrawList ui;
};

}  // namespace engine
