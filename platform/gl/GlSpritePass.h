/*
 * Owns the program, buffers and scratch lists that turn a scene's billboards and lines into sorted
 * quads. Init comes once before the first Draw.
 */
#pragma once
// Billboards and tracer lines: camera-facing quads, blended far to near after the
// meshes, tested against but not writing depth.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/RenderFrame.h"
#include "platform/gl/GlProgram.h"
#include "platform/gl/GlTextureCache.h"

namespace platform {

class GlSpritePass {
 public:
  GlSpritePass() = default;
  ~GlSpritePass();
  GlSpritePass(const GlSpritePass&) = delete;
  GlSpritePass& operator=(const GlSpritePass&) = delete;

  bool Init(std::string* error);
  void Draw(const engine::Scene3D& scene, GlTextureCache& textures);

 private:
  struct Vertex {
    glm::vec3 pos;
    glm::vec2 uv;
    glm::vec4 color;
  };
  // One quad before sorting, with corners in the order top left, top right, bottom right, bottom
  // left for a billboard.
  struct Item {
    float depth;
    engine::TextureId texture;
    bool additive;
    Vertex corners[4];
  };

  void Collect(const engine::Scene3D& scene);

  GlProgram _program;
  GLuint _vao = 0, _vbo = 0, _ibo = 0;
  // Number of quads the index buffer covers at present; it grows but does not shrink.
  std::size_t _iboQuads = 0;
  GLint _viewProj = -1, _texture = -1, _additive = -1, _fog = -1, _fogColor = -1, _fogStart = -1,
        _fogEnd = -1, _cameraPos = -1;
  // Refilled on every Draw and kept as members so their memory is reused between frames.
  std::vector<Item> _items;
  std::vector<std::uint32_t> _order;
  std::vector<Vertex> _vertices;
};

}  // namespace platform
