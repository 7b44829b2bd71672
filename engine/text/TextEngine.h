#pragma once
// The text engine the game draws with: its fonts, the glyph atlas and layout. The
// renderer uploads Atlas() as a single-channel texture (again whenever its Version()
// changes) and draws the quads Layout() returns. Main thread only.
#include <memory>
#include <optional>
#include <string_view>

#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextTypes.h"

namespace engine {

struct TextEngineConfig {
  std::optional<FontSetup> fonts;  // unset: FontSetup::Default()
  int atlasInitialSize = 1024;
  int atlasMaxSize = 2048;
};

class TextEngine {
 public:
  // The game's engine; fonts load on first use.
  static TextEngine& Instance();

  // Private engines for tests and tools.
  explicit TextEngine(const TextEngineConfig& config = {});
  TextEngine(const TextEngine&) = delete;
  TextEngine& operator=(const TextEngine&) = delete;

  // False when no font could be loaded: layouts then come back empty.
  bool Ready() const { return _fonts->Ready(); }

  // Lays out UTF-8 text in a box of the given size (pixels); glyphs are rasterised
  // into the atlas on demand. Bad UTF-8 becomes U+FFFD; "\n" starts a new line.
  // Cache the result; lay out again when Atlas().Epoch() differs from result.atlasEpoch.
  TextLayoutResult Layout(std::string_view utf8, const TextStyle& style, glm::vec2 box);

  GlyphAtlas& Atlas() { return _atlas; }
  const GlyphAtlas& Atlas() const { return _atlas; }
  FontLibrary& Fonts() { return *_fonts; }

 private:
  std::unique_ptr<FontLibrary> _fonts;
  GlyphAtlas _atlas;
  GlyphCache _glyphs;
  TextLayout _layout;
};

}  // namespace engine
