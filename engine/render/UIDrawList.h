#pragma once
// 2D geometry for menus, HUD and text, in window pixels (origin top-left, y down).
// Drawn after the 3D view in list order, alpha-blended, without depth.
#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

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
};

struct UIDrawList {
  std::vector<UIVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<UIBatch> batches;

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
  void Clear();

 private:
  UIBatch& BatchFor(TextureId tex, bool alphaTex, const glm::vec4* clip);
};

}  // namespace engine
