/*
 * Draws billboards and lines as blended quads. Collect turns each one into an Item with four
 * world-space corners and a depth; Draw sorts the items far to near, streams their corners into
 * one vertex buffer and issues one draw call per run of equal texture and blend mode. The index
 * buffer holds a fixed pattern that outlives the frame and is rebuilt when more quads are needed.
 * Init has to succeed first, and the meshes must already be drawn, since sprites test against
 * their depth.
 */
#include "platform/gl/GlSpritePass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

#include "platform/gl/GlShaderSources.h"
#include "platform/gl/GlUtil.h"

namespace platform {

GlSpritePass::~GlSpritePass() {
  if (_vao != 0) glDeleteVertexArrays(1, &_vao);
  if (_vbo != 0) glDeleteBuffers(1, &_vbo);
  if (_ibo != 0) glDeleteBuffers(1, &_ibo);
}

bool GlSpritePass::Init(std::string* error) {
  if (!_program.Build(shaders::kSpriteVertex, shaders::kSpriteFragment, "sprite", error)) {
    return false;
  }
  _viewProj = _program.Uniform("uViewProj");
  _texture = _program.Uniform("uTexture");
  _additive = _program.Uniform("uAdditive");
  _fog = _program.Uniform("uFog");
  _fogColor = _program.Uniform("uFogColor");
  _fogStart = _program.Uniform("uFogStart");
  _fogEnd = _program.Uniform("uFogEnd");
  _cameraPos = _program.Uniform("uCameraPos");

  // The attribute order here gives the shader's locations: 0 position, 1 uv, 2 colour.
  MakeStreamedVertexArray(
      _vao, _vbo, _ibo, sizeof(Vertex),
      {{3, offsetof(Vertex, pos)}, {2, offsetof(Vertex, uv)}, {4, offsetof(Vertex, color)}});
  return true;
}

void GlSpritePass::Collect(const engine::Scene3D& scene) {
  const glm::mat4& view = scene.camera.view;
  // The view matrix's rows are the camera's axes in world space.
  const glm::vec3 right = SafeDirection({view[0][0], view[1][0], view[2][0]}, {1, 0, 0});
  const glm::vec3 up = SafeDirection({view[0][1], view[1][1], view[2][1]}, {0, 1, 0});
  const glm::vec3 eye = scene.camera.position;
  // View-space z is negative in front of the camera, so a smaller value means farther away.
  auto depthOf = [&](glm::vec3 p) { return (view * glm::vec4(p, 1.0f)).z; };

  _items.clear();
  for (const engine::BillboardDraw& b : scene.billboards) {
    if (b.color.a <= 0.0f) continue;
    // Rotates the camera's axes within the screen plane, then scales them to half the size, as the
    // corners lie on either side of the centre.
    const float c = std::cos(b.rotation), s = std::sin(b.rotation);
    const glm::vec3 r = (c * right + s * up) * (b.size.x * 0.5f);
    const glm::vec3 u = (-s * right + c * up) * (b.size.y * 0.5f);
    Item item{depthOf(b.position), b.texture, b.additive, {}};
    item.corners[0] = {b.position - r + u, {0, 0}, b.color};
    item.corners[1] = {b.position + r + u, {1, 0}, b.color};
    item.corners[2] = {b.position + r - u, {1, 1}, b.color};
    item.corners[3] = {b.position - r - u, {0, 1}, b.color};
    _items.push_back(item);
  }
  for (const engine::LineDraw& l : scene.lines) {
    // A line is sorted by its midpoint, so one that spans a wide range of depth still has a single
    // place in the order.
    const glm::vec3 mid = (l.a + l.b) * 0.5f;
    // Widen across both the line and the view ray so the quad faces the eye.
    const glm::vec3 side =
        SafeDirection(glm::cross(l.b - l.a, eye - mid), right) * (l.width * 0.5f);
    Item item{depthOf(mid), engine::kWhiteTexture, false, {}};
    item.corners[0] = {l.a - side, {0, 0}, l.color};
    item.corners[1] = {l.a + side, {0, 1}, l.color};
    item.corners[2] = {l.b + side, {1, 1}, l.color};
    item.corners[3] = {l.b - side, {1, 0}, l.color};
    _items.push_back(item);
  }
}

// Leaves GL state and buffers untouched when there is nothing to draw.
void GlSpritePass::Draw(const engine::Scene3D& scene, GlTextureCache& textures) {
  Collect(scene);
  if (_items.empty()) return;
  // Indices are sorted rather than items, since an Item carries four whole vertices and is costly
  // to move.
  _order.resize(_items.size());
  for (std::uint32_t i = 0; i < _order.size(); ++i) _order[i] = i;
  // Ascending z puts -20 before -5, so the far item is drawn first. The stable sort keeps items of
  // equal depth in scene order from frame to frame, which avoids flicker.
  std::stable_sort(_order.begin(), _order.end(), [&](std::uint32_t a, std::uint32_t b) {
    return _items[a].depth < _items[b].depth;
  });
  _vertices.clear();
  for (std::uint32_t i : _order) {
    const Item& item = _items[i];
    _vertices.insert(_vertices.end(), item.corners, item.corners + 4);
  }

  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)),
               _vertices.data(), GL_STREAM_DRAW);
  // The vertex array remembers its element buffer, so binding _vao is enough for the upload below.
  // Going from 10 quads to 11 makes room for 20.
  if (_iboQuads < _items.size()) {
    // Quads share one index pattern; grow it in steps so it is rarely rebuilt.
    _iboQuads = std::max<std::size_t>(_items.size(), _iboQuads * 2);
    std::vector<std::uint32_t> indices;
    indices.reserve(_iboQuads * 6);
    for (std::uint32_t q = 0; q < _iboQuads; ++q) {
      const std::uint32_t b = q * 4;
      indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
  }

  glEnable(GL_DEPTH_TEST);
  // Sprites hide behind meshes but do not hide each other; the sort settles their order instead.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  _program.Use();
  const glm::mat4 viewProj = scene.camera.projection * scene.camera.view;
  glUniformMatrix4fv(_viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
  glUniform1i(_texture, 0);
  glUniform1i(_fog, scene.fog.enabled ? 1 : 0);
  glUniform3fv(_fogColor, 1, glm::value_ptr(scene.fog.color));
  glUniform1f(_fogStart, scene.fog.start);
  glUniform1f(_fogEnd, scene.fog.end);
  glUniform3fv(_cameraPos, 1, glm::value_ptr(scene.camera.position));
  glActiveTexture(GL_TEXTURE0);

  // Runs of equal state keep their far-to-near order.
  std::size_t start = 0;
  while (start < _order.size()) {
    const Item& first = _items[_order[start]];
    std::size_t end = start + 1;
    // Only neighbours are merged. Gathering equal textures from farther along would break the
    // blending order.
    while (end < _order.size() && _items[_order[end]].texture == first.texture &&
           _items[_order[end]].additive == first.additive) {
      ++end;
    }
    textures.Bind(first.texture);
    glUniform1i(_additive, first.additive ? 1 : 0);
    if (first.additive) {
      // Additive sprites add light to the colour and leave the target's alpha as it is.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    // Six indices per quad: a run from quad 2 up to 5 draws 18 indices from byte 48.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((end - start) * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(start * 6 * sizeof(std::uint32_t)));
    start = end;
  }
  // Depth writes go back on because glClear skips depth while they are off.
  glDepthMask(GL_TRUE);
}

}  // namespace platform
