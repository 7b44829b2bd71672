/*
 * Draws the UI list over the resolved frame, batch by batch in list order, so later batches cover
 * earlier ones. Draw uploads the whole list once; a batch then either draws a range of its indices
 * or, when it names a 3D view, hands over to the drawView callback. SetUp holds all the state the
 * pass relies on, and it runs again after each callback because the mesh drawing replaces it.
 * ToWindow converts UI rects to GL scissor boxes for both kinds of batch.
 */
#include "platform/gl/GlUIPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/Log.h"
#include "engine/ui/UITree.h"
#include "platform/gl/GlShaderSources.h"
#include "platform/gl/GlUtil.h"

namespace platform {

GlUIPass::~GlUIPass() {
  if (_vao != 0) glDeleteVertexArrays(1, &_vao);
  if (_vbo != 0) glDeleteBuffers(1, &_vbo);
  if (_ibo != 0) glDeleteBuffers(1, &_ibo);
}

bool GlUIPass::Init(std::string* error) {
  if (!_program.Build(shaders::kUIVertex, shaders::kUIFragment, "ui", error)) return false;
  _screen = _program.Uniform("uScreen");
  _texture = _program.Uniform("uTexture");
  _alphaTexture = _program.Uniform("uAlphaTexture");
  using engine::UIVertex;
  // The attribute order gives the shader's locations, and the offsets follow engine::UIVertex, so
  // a change to that struct needs no edit here unless a field changes size.
  MakeStreamedVertexArray(
      _vao, _vbo, _ibo, sizeof(UIVertex),
      {{2, offsetof(UIVertex, pos)}, {2, offsetof(UIVertex, uv)}, {4, offsetof(UIVertex, color)}});
  return true;
}

// The list is public data; a hand-built batch must not make the GPU read past it.
bool GlUIPass::BatchValid(const engine::UIDrawList& list, const engine::UIBatch& batch) {
  const std::size_t first = batch.firstIndex;
  const std::size_t end = first + batch.indexCount;
  bool ok = end <= list.indices.size();
  // The range check comes first and stops the loop through ok, so indices is not read past its
  // end. Every index is then compared with the vertex count.
  for (std::size_t i = first; ok && i < end; ++i) ok = list.indices[i] < list.vertices.size();
  if (!ok && !_warnedBadBatch) {
    _warnedBadBatch = true;
    engine::Log::Warning("gl: skipping a UI batch whose indices run past its list");
  }
  return ok;
}

// Edges are rounded rather than widths, so rects that share an edge at 10.4 both meet at pixel 10
// with no gap. In an 800x600 window, the rect (10, 20, 100, 50) gives {10, 530, 100, 50}.
glm::ivec4 GlUIPass::ToWindow(glm::vec4 r, glm::ivec2 size) {
  const float w = static_cast<float>(size.x), h = static_cast<float>(size.y);
  // NaN and infinity fall to the lower bound. For the far edge that bound is the near edge, so a
  // negative or non-finite extent becomes an empty box.
  auto fit = [](float v, float lo, float hi) {
    return std::isfinite(v) ? std::clamp(v, lo, hi) : lo;
  };
  const float x0 = fit(r.x, 0.0f, w), x1 = fit(r.x + r.z, x0, w);
  const float y0 = fit(r.y, 0.0f, h), y1 = fit(r.y + r.w, y0, h);
  const GLint left = static_cast<GLint>(std::lround(x0));
  const GLint right = static_cast<GLint>(std::lround(x1));
  const GLint top = static_cast<GLint>(std::lround(y0));
  const GLint bottom = static_cast<GLint>(std::lround(y1));
  // GL counts rows from the bottom.
  return {left, size.y - bottom, right - left, bottom - top};
}

void GlUIPass::SetUp(glm::ivec2 size) {
  glViewport(0, 0, size.x, size.y);
  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _vbo);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  _program.Use();
  glUniform2f(_screen, static_cast<float>(size.x), static_cast<float>(size.y));
  glUniform1i(_texture, 0);
  glActiveTexture(GL_TEXTURE0);
}

void GlUIPass::Draw(const engine::UIDrawList& list, glm::ivec2 size, GlTextureCache& textures,
                    const ViewDrawer& drawView) {
  if (list.batches.empty()) return;
  const bool hasTriangles = !list.indices.empty() && !list.vertices.empty();
  // A list with views but no triangles still goes on, since the views need no UI geometry.
  if (!hasTriangles && list.views.empty()) return;
  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _vbo);
  glBufferData(GL_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(list.vertices.size() * sizeof(engine::UIVertex)),
               list.vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(list.indices.size() * sizeof(std::uint32_t)),
               list.indices.data(), GL_STREAM_DRAW);
  SetUp(size);

  for (const engine::UIBatch& batch : list.batches) {
    // Zero or more is an index into list.views; a negative value marks an ordinary triangle batch.
    if (batch.view >= 0) {
      const auto index = static_cast<std::size_t>(batch.view);
      if (index >= list.views.size() || !list.views[index].scene) {
        if (!_warnedBadView) {
          _warnedBadView = true;
          engine::Log::Warning("gl: skipping a UI batch naming a 3D view the list lacks");
        }
        continue;
      }
      if (!drawView) continue;
      const engine::UIView3D& view = list.views[index];
      // The view's rect, cut by the mask above it.
      const glm::vec4 area =
          batch.clip ? engine::UITree::Intersect(view.rect, batch.clipRect) : view.rect;
      const glm::ivec4 scissor = ToWindow(area, size);
      // An empty box would show nothing, so the cost of drawing the scene is saved.
      if (scissor.z <= 0 || scissor.w <= 0) continue;
      drawView(view, scissor);
      SetUp(size);
      continue;
    }
    if (batch.indexCount == 0 || !BatchValid(list, batch)) continue;
    if (batch.clip) {
      const glm::ivec4 s = ToWindow(batch.clipRect, size);
      glEnable(GL_SCISSOR_TEST);
      glScissor(s.x, s.y, s.z, s.w);
    } else {
      // The scissor test persists between batches, so an unclipped one has to turn it off or it
      // would be cut by the previous clip.
      glDisable(GL_SCISSOR_TEST);
    }
    textures.Bind(batch.texture);
    glUniform1i(_alphaTexture, batch.alphaTexture ? 1 : 0);
    // GL wants a byte offset into the bound index buffer: firstIndex 6 becomes 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<std::size_t>(batch.firstIndex) *
                                                 sizeof(std::uint32_t)));
  }
  // Undoes the clip of the last batch and the depth mask from SetUp, both of which would limit a
  // later glClear.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
}

}  // namespace platform
