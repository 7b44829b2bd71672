/*
 * Keeps one entry per slot, glyph and pixel size, filled in two stages: Measure gets the advance,
 * and Rasterise later draws the bitmap and places it in the atlas. An entry's bitmap counts as
 * present while its generation equals the atlas's reset count, so one reset outdates them all
 * without touching the map.
 */
#include "engine/text/GlyphCache.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

GlyphCache::GlyphCache(FontLibrary& fonts, GlyphAtlas& atlas) : _fonts(fonts), _atlas(atlas) {}

std::uint64_t GlyphCache::Key(GlyphRef ref, int pixelSize) {
  // Slot in the top 8 bits, size in the next 16, glyph below: slot 1, size 16, glyph 36 gives
  // 0x0100100000000024.
  return (static_cast<std::uint64_t>(ref.slot & 0xFF) << 56) |
         (static_cast<std::uint64_t>(pixelSize & 0xFFFF) << 40) |
         static_cast<std::uint64_t>(ref.glyphIndex);
}

CachedGlyph& GlyphCache::Measure(GlyphRef ref, int pixelSize) {
  // References into an unordered_map survive rehashing, so callers may hold on to the entry.
  auto [it, inserted] = _glyphs.try_emplace(Key(ref, pixelSize));
  CachedGlyph& g = it->second;
  if (!inserted) return g;
  g.ref = ref;
  g.pixelSize = pixelSize;
  FontGlyphImage image;
  if (!_fonts.SlotFont(ref.slot).LoadGlyph(ref.glyphIndex, pixelSize, _fonts.SlotEmbolden(ref.slot),
                                           false, image)) {
    // Failed entries stay in the map, so neither stage asks FreeType for them again.
    g.failed = true;
    return g;
  }
  g.advance = image.advance;
  g.inkRight = image.inkRight;
  return g;
}

bool GlyphCache::Rasterise(CachedGlyph& g) {
  if (g.failed) return false;
  if (Rasterised(g)) return true;
  FontGlyphImage image;
  if (!_fonts.SlotFont(g.ref.slot)
           .LoadGlyph(g.ref.glyphIndex, g.pixelSize, _fonts.SlotEmbolden(g.ref.slot), true,
                      image)) {
    g.failed = true;
    return false;
  }
  g.advance = image.advance;
  // The drawn bitmap can reach past the outline's measured edge, so the wider of the two is kept.
  g.inkRight = std::max(image.inkRight, static_cast<float>(image.left + image.width));
  g.left = image.left;
  g.top = image.top;
  g.width = image.pixels ? image.width : 0;
  g.height = image.pixels ? image.height : 0;
  if (g.Empty()) {
    g.rect = {};
    // Marks a blank glyph as done without using atlas space.
    g.generation = static_cast<std::int64_t>(_atlas.ResetCount());
    return true;
  }
  if (!_atlas.CanEverFit(g.width, g.height)) {
    Log::Warning("text: glyph of " + std::to_string(g.width) + "x" + std::to_string(g.height) +
                 " px is larger than the glyph atlas; not drawn");
    g.failed = true;
    return false;
  }
  std::optional<AtlasRect> rect = _atlas.Add(g.width, g.height, image.pixels, image.pitch);
  if (!rect) {
    // Not marked as failed, so the glyph can be tried again once resets are allowed.
    if (!_resetAllowed) return false;
    _atlas.Reset();
    rect = _atlas.Add(g.width, g.height, image.pixels, image.pitch);
    if (!rect) return false;
  }
  g.rect = *rect;
  // Read after a possible Reset(), so the entry carries the new count.
  g.generation = static_cast<std::int64_t>(_atlas.ResetCount());
  return true;
}

}  // namespace engine
