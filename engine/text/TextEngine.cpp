/*
 * Owns the parts of the text pipeline and forwards each layout request to _layout; fonts and atlas
 * are declared first because the glyph cache and layout are built from them.
 */
#include "engine/text/TextEngine.h"

namespace engine {

TextEngine& TextEngine::Instance() {
  static TextEngine engine;
  return engine;
}

TextEngine::TextEngine(const TextEngineConfig& config)
    : _fonts(std::make_unique<FontLibrary>(config.fonts ? *config.fonts : FontSetup::Default())),
      _atlas(config.atlasInitialSize, config.atlasMaxSize),
      _glyphs(*_fonts, _atlas),
      _layout(*_fonts, _glyphs, _atlas) {}

TextLayoutResult TextEngine::Layout(std::string_view utf8, const TextStyle& style, glm::vec2 box) {
  return _layout.Run(utf8, style, box);
}

}  // namespace engine
