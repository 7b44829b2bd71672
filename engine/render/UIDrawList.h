#pragma once
// 2D geometry for menus, HUD and text, in window pixels (origin top-left, y down).
// Drawn after the 3D view in list order, alpha-blended, without depth.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

struct Scene3D;

struct UIVertex {
  glm::vec2 pos{0.0f};
  glm::vec2 uv{0.0f};
  glm::vec4 color{1.0f};
};

// A run of indices drawn with one state.
struct UIBatch {
  TextureId texture = kWhiteTexture;
  // The texture is coverage (A8 glyph atlas): colour with alpha scaled by the texel.
  bool alphaTexture = false;
  bool clip = false;
  glm::vec4 clipRect{0.0f};  // x, y, w, h in pixels
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
  // Index into the list's views: a 3D view drawn here, in list order, instead of triangles.
  std::int32_t view = -1;
};

// A small 3D scene (a model on show) drawn into a pixel rect {x, y, w, h} over the UI before
// it and under the UI after it. Its own camera and light; the depth is cleared for it.
struct UIView3D {
  glm::vec4 rect{0.0f};
  std::shared_ptr<const Scene3D> scene;
};

struct UIDrawList {
  std::vector<UIVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<UIBatch> batches;
  std::vector<UIView3D> views;

  // corners: top-left, top-right, bottom-right, bottom-left (any quad, so rotated
  // sprites work). Merges into the last batch when texture, mode and clip match.
  void AddQuad(const glm::vec2 corners[4], glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color,
               TextureId tex = kWhiteTexture, bool alphaTex = false,
               const glm::vec4* clip = nullptr);
  // Axis-aligned rectangle {x, y, w, h}.
  void AddRect(glm::vec4 rect, glm::vec4 color, TextureId tex = kWhiteTexture,
               glm::vec2 uvMin = {0.0f, 0.0f}, glm::vec2 uvMax = {1.0f, 1.0f},
               bool alphaTex = false, const glm::vec4* clip = nullptr);
  // Free triangles (radial fills, rings). Indices count from verts[0]; triangles
  // that point outside `verts` are dropped with a warning.
  void AddTriangles(std::span<const UIVertex> verts, std::span<const std::uint32_t> triIndices,
                    TextureId tex = kWhiteTexture, bool alphaTex = false,
                    const glm::vec4* clip = nullptr);
  // A view batch of its own; nothing merges into it. No scene or no area: nothing added.
  void AddView(glm::vec4 rect, std::shared_ptr<const Scene3D> scene,
               const glm::vec4* clip = nullptr);
  void Clear();

 private:
  UIBatch& BatchFor(TextureId tex, bool alphaTex, const glm::vec4* clip);
};

}  // namespace engine
