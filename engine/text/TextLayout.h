#pragma once
// Turns decoded text into positioned glyph quads: font fallback per code point, pair
// kerning, line breaking (spaces for Latin, between any two CJK characters, and inside
// a word that is wider than the box), anchoring in the box and best-fit sizing.
// Keeps its scratch buffers between calls so warm layouts do not allocate much.
#include <cstdint>
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextTypes.h"

namespace engine {

class TextLayout {
 public:
  TextLayout(FontLibrary& fonts, GlyphCache& glyphs, GlyphAtlas& atlas);

  // box: pixels; a width <= 0 means no wrapping limit, a height <= 0 no height limit
  // for best fit. Alignment is applied against the box either way.
  TextLayoutResult Run(std::string_view utf8, const TextStyle& style, glm::vec2 box);

 private:
  enum class Kind : std::uint8_t { Glyph, Space, Newline };
  struct Item {
    char32_t cp = 0;
    Kind kind = Kind::Glyph;
    bool breakBefore = false;  // a zero-width space stood here
    CachedGlyph* glyph = nullptr;
    double x = 0.0;  // pen position before the item, as if the text were one line
    float advance = 0.0f;
    float extent = 0.0f;  // advance, or the ink's right edge if that reaches further
  };
  struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;  // trailing spaces excluded
    float width = 0.0f;
  };

  void BuildItems(int pixelSize, bool bold, float lineSpacing);
  bool BreakAllowedBefore(std::size_t i) const;
  void BreakLines(bool wrap, float maxWidth);
  glm::vec2 BlockSize() const;
  int PickBestFitSize(const TextStyle& style, glm::vec2 box, float lineSpacing);
  // Appends quads with atlas pixel coordinates in the UV fields; returns how many glyphs
  // could not get atlas space.
  int Emit(TextAnchor anchor, glm::vec2 box, std::vector<GlyphQuad>& out);

  FontLibrary& _fonts;
  GlyphCache& _glyphs;
  GlyphAtlas& _atlas;
  std::vector<char32_t> _codePoints;
  std::vector<Item> _items;
  std::vector<Line> _lines;
  float _ascent = 0.0f;
  float _descent = 0.0f;
  float _lineAdvance = 0.0f;
  int _builtSize = 0;
  int _overflowWarnings = 0;
};

}  // namespace engine
