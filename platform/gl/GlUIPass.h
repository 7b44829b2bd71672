#pragma once
// The 2D list over the 3D view: pixel coordinates, list order, blended, scissored.
#include <string>

#include "engine/render/UIDrawList.h"
#include "platform/gl/GlProgram.h"
#include "platform/gl/GlTextureCache.h"

namespace platform {

class GlUIPass {
 public:
  GlUIPass() = default;
  ~GlUIPass();
  GlUIPass(const GlUIPass&) = delete;
  GlUIPass& operator=(const GlUIPass&) = delete;

  bool Init(std::string* error);
  void Draw(const engine::UIDrawList& list, glm::ivec2 size, GlTextureCache& textures);

 private:
  bool BatchValid(const engine::UIDrawList& list, const engine::UIBatch& batch);

  GlProgram _program;
  GLuint _vao = 0, _vbo = 0, _ibo = 0;
  GLint _screen = -1, _texture = -1, _alphaTexture = -1;
  bool _warnedBadBatch = false;
};

}  // namespace platform
