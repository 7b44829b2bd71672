/*
 * Wraps one FreeType face: Load opens and vets it, and the resulting Font owns it until
 * destruction. Metrics and kerning are scaled from design units and leave the face's size alone,
 * while LoadGlyph sets the size and overwrites the face's single glyph slot. An image must
 * therefore be used before the next LoadGlyph call.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<Font> Font::Load(FT_LibraryRec_* library, const std::string& path, int faceIndex) {
  if (!library) return nullptr;
  FT_Face face = nullptr;
  const FT_Error err = FT_New_Face(library, path.c_str(), faceIndex, &face);
  if (err != 0 || !face) {
    Log::Warning("text: cannot load font " + path + " (FreeType error " + std::to_string(err) +
                 ")");
    return nullptr;
  }
  // units_per_EM is a divisor in LineMetrics() and Kerning(), so a face with zero is turned away
  // here.
  if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
    Log::Warning("text: font " + path + " has no outlines, skipped");
    // No Font owns the face yet, so each rejection after a successful open has to release it by
    // hand.
    FT_Done_Face(face);
    return nullptr;
  }
  if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0) {
    Log::Warning("text: font " + path + " has no Unicode character map, skipped");
    FT_Done_Face(face);
    return nullptr;
  }
  return std::unique_ptr<Font>(new Font(face, path, faceIndex));
}

Font::Font(FT_FaceRec_* face, std::string path, int faceIndex)
    : _face(face),
      _path(std::move(path)),
      _faceIndex(faceIndex),
      _hasKerning(FT_HAS_KERNING(face)) {}

Font::~Font() {
  if (_face) FT_Done_Face(_face);
}

std::string Font::FamilyName() const { return _face->family_name ? _face->family_name : ""; }

unsigned Font::GlyphIndex(char32_t cp) const {
  return FT_Get_Char_Index(_face, static_cast<FT_ULong>(cp));
}

FontLineMetrics Font::LineMetrics(int pixelSize) const {
  // With 2048 units per em at 16 pixels the scale is 1/128: an ascender of 1900 gives 14.84,
  // rounded up to 15, and a descender of -480 gives 3.75, rounded up to 4.
  const float scale = static_cast<float>(pixelSize) / static_cast<float>(_face->units_per_EM);
  FontLineMetrics m;
  m.ascent = std::ceil(static_cast<float>(_face->ascender) * scale);
  m.descent = std::ceil(static_cast<float>(-_face->descender) * scale);
  // Some fonts state a height smaller than their rounded extents; the larger value keeps adjacent
  // lines from overlapping.
  m.lineHeight =
      std::max(std::ceil(static_cast<float>(_face->height) * scale), m.ascent + m.descent);
  return m;
}

float Font::Kerning(unsigned left, unsigned right, int pixelSize) const {
  // Index 0 is the missing-glyph box, which takes no part in kerning.
  if (!_hasKerning || left == 0 || right == 0) return 0.0f;
  FT_Vector delta{0, 0};
  // Unscaled, so the face's current size does not matter.
  if (FT_Get_Kerning(_face, left, right, FT_KERNING_UNSCALED, &delta) != 0) return 0.0f;
  // A delta of -150 units at 20 pixels and 2048 units per em is -1.46, so the pair closes up by 1
  // pixel.
  return std::round(static_cast<float>(delta.x) * static_cast<float>(pixelSize) /
                    static_cast<float>(_face->units_per_EM));
}

bool Font::LoadGlyph(unsigned glyphIndex, int pixelSize, bool embolden, bool render,
                     FontGlyphImage& out) {
  out = FontGlyphImage{};
  // _currentSize starts at 0 and changes only after FreeType accepts a size, so a refused size is
  // tried again next time.
  if (pixelSize != _currentSize) {
    if (FT_Set_Pixel_Sizes(_face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    _currentSize = pixelSize;
  }
  // Outlines only: embedded bitmap strikes would come back one bit deep.
  if (FT_Load_Glyph(_face, glyphIndex, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return false;
  FT_GlyphSlot slot = _face->glyph;
  // Must come before the metrics are read, since thickening also widens the advance and the ink
  // box.
  if (embolden) FT_GlyphSlot_Embolden(slot);
  // FreeType counts in 1/64 pixel: 650 is 10.16, which gives an advance of 10, while the same
  // figure as an ink edge below rounds up to 11.
  out.advance = std::round(static_cast<float>(slot->advance.x) / 64.0f);
  out.inkRight =
      std::ceil(static_cast<float>(slot->metrics.horiBearingX + slot->metrics.width) / 64.0f);
  if (!render) return true;
  if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
    return false;
  }
  const FT_Bitmap& bm = slot->bitmap;
  out.left = slot->bitmap_left;
  out.top = slot->bitmap_top;
  // A positive pitch means rows run top first, the order the atlas copies them in. Other bitmaps
  // leave `pixels` null but still count as success, as the advance is good.
  if (bm.pixel_mode != FT_PIXEL_MODE_GRAY || bm.width == 0 || bm.rows == 0 || !bm.buffer ||
      bm.pitch <= 0) {
    return true;  // nothing to draw (a space, or a format we do not take)
  }
  out.width = static_cast<int>(bm.width);
  out.height = static_cast<int>(bm.rows);
  out.pitch = bm.pitch;
  out.pixels = bm.buffer;
  return true;
}

}  // namespace engine
