#pragma once
// The 2D list over the 3D view: pixel coordinates, list order, blended, scissored.
#include <functional>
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

  // Draws a 3D view of the list; `scissor` is the part of the frame it may touch, in GL
  // window coordinates {x, y, w, h}. The pass sets its own state up again afterwards.
  using ViewDrawer = std::function<void(const engine::UIView3D& view, glm::ivec4 scissor)>;

  bool Init(std::string* error);
  void Draw(const engine::UIDrawList& list, glm::ivec2 size, GlTextureCache& textures,
            const ViewDrawer& drawView = {});
  // A pixel rect {x, y, w, h} (origin top-left) clamped to the frame, in GL window
  // coordinates; odd rects (huge, negative, NaN) come out empty or inside the frame.
  static glm::ivec4 ToWindow(glm::vec4 rect, glm::ivec2 size);

 private:
  bool BatchValid(const engine::UIDrawList& list, const engine::UIBatch& batch);
  void SetUp(glm::ivec2 size);

  GlProgram _program;
  GLuint _vao = 0, _vbo = 0, _ibo = 0;
  GLint _screen = -1, _texture = -1, _alphaTexture = -1;
  bool _warnedBadBatch = false;
  bool _warnedBadView = false;
};

}  // namespace platform
