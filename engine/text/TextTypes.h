#pragma once
// What a text layout hands to the renderer: one textured quad per visible glyph, in
// pixels from the layout origin (top-left of the box, y down), with UVs into the atlas.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

struct GlyphQuad {
  glm::vec2 min{0.0f};  // pixel rect relative to the layout origin
  glm::vec2 max{0.0f};
  glm::vec2 uvMin{0.0f};  // normalised atlas coordinates, v down (row 0 is the top)
  glm::vec2 uvMax{0.0f};
};

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

struct TextStyle {
  int fontSize = 24;  // pixels per em; clamped to [1, 512]
  bool bold = false;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;          // break lines at the box width (box.x > 0 only)
  float lineSpacing = 1.0f;  // multiplies the font's line height
  bool bestFit = false;      // pick the largest size in [minSize, maxSize] that fits the box
  int minSize = 10;
  int maxSize = 40;
};

struct TextLayoutResult {
  std::vector<GlyphQuad> quads;
  glm::vec2 size{0.0f};  // extent of the laid-out text (widest line, all lines)
  int fontSizeUsed = 0;
  int lineCount = 0;
  // Atlas epoch the UVs belong to; when GlyphAtlas::Epoch() moves on, lay out again.
  std::uint64_t atlasEpoch = 0;
};

// Outline and shadow effects are offset copies of the same quads drawn first.
inline void AppendOffsetQuads(const std::vector<GlyphQuad>& src, glm::vec2 offset,
                              std::vector<GlyphQuad>& out) {
  out.reserve(out.size() + src.size());
  for (const GlyphQuad& q : src) out.push_back({q.min + offset, q.max + offset, q.uvMin, q.uvMax});
}

}  // namespace engine
