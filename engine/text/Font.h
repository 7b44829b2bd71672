#pragma once
// One font face loaded through FreeType. Sizes are pixels per em. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

struct FontLineMetrics {
  float ascent = 0.0f;   // pixels above the baseline
  float descent = 0.0f;  // pixels below the baseline (positive)
  float lineHeight = 0.0f;
};

// A glyph as FreeType produced it. `pixels` points into the face's glyph slot and is
// valid only until the next LoadGlyph on the same font.
struct FontGlyphImage {
  float advance = 0.0f;   // pixels
  float inkRight = 0.0f;  // right edge of the ink from the pen (may pass the advance)
  int left = 0;           // bitmap offset right of the pen
  int top = 0;            // bitmap offset above the baseline
  int width = 0;
  int height = 0;
  int pitch = 0;
  const std::uint8_t* pixels = nullptr;  // A8, null when empty or not rendered
};

class Font {
 public:
  // Logs and returns null when the file is missing or not a font.
  static std::unique_ptr<Font> Load(FT_LibraryRec_* library, const std::string& path,
                                    int faceIndex);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& Path() const { return _path; }
  int FaceIndex() const { return _faceIndex; }
  std::string FamilyName() const;

  // 0 when the font has no glyph for the code point.
  unsigned GlyphIndex(char32_t cp) const;
  // From the design units, so no FreeType size change is needed.
  FontLineMetrics LineMetrics(int pixelSize) const;
  bool HasKerning() const { return _hasKerning; }
  // Pair kerning in whole pixels (0 without a kerning table).
  float Kerning(unsigned left, unsigned right, int pixelSize) const;
  // Loads (and with `render`, rasterises) a glyph. `embolden` thickens the outline for
  // faces that have no bold cut. False on a FreeType error.
  bool LoadGlyph(unsigned glyphIndex, int pixelSize, bool embolden, bool render,
                 FontGlyphImage& out);

 private:
  Font(FT_FaceRec_* face, std::string path, int faceIndex);

  FT_FaceRec_* _face = nullptr;
  std::string _path;
  int _faceIndex = 0;
  int _currentSize = 0;
  bool _hasKerning = false;
};

}  // namespace engine
