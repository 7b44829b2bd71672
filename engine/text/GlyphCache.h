#pragma once
// Per (font slot, glyph, pixel size): advance, bitmap placement and where the bitmap
// sits in the atlas. Advances can be had without rasterising, which best-fit sizing
// uses to try sizes cheaply. Main thread only.
#include <cstdint>
#include <unordered_map>

#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {

struct CachedGlyph {
  GlyphRef ref;
  int pixelSize = 0;
  float advance = 0.0f;
  float inkRight = 0.0f;
  // Bitmap placement relative to the pen on the baseline (y up), valid once rasterised.
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  AtlasRect rect;
  // Atlas ResetCount() the rect belongs to; -1 until rasterised.
  std::int64_t generation = -1;
  bool failed = false;  // FreeType error or larger than the atlas can ever hold
  bool Empty() const { return width <= 0 || height <= 0; }
};

class GlyphCache {
 public:
  GlyphCache(FontLibrary& fonts, GlyphAtlas& atlas);

  // Advance only; the entry stays put for the cache's lifetime.
  CachedGlyph& Measure(GlyphRef ref, int pixelSize);
  // Puts the bitmap into the atlas if it is not there. When the atlas is full it is
  // reset (if allowed), dropping every other glyph. False when the glyph cannot be
  // drawn now (empty glyphs return true with Empty()).
  bool Rasterise(CachedGlyph& glyph);
  // A single layout turns resets off for its second pass so it cannot evict itself.
  void SetResetAllowed(bool allowed) { _resetAllowed = allowed; }
  bool Rasterised(const CachedGlyph& glyph) const {
    return glyph.generation == static_cast<std::int64_t>(_atlas.ResetCount());
  }

 private:
  static std::uint64_t Key(GlyphRef ref, int pixelSize);

  FontLibrary& _fonts;
  GlyphAtlas& _atlas;
  std::unordered_map<std::uint64_t, CachedGlyph> _glyphs;
  bool _resetAllowed = true;
};

}  // namespace engine
