#pragma once
// How a Text component is set by the text engine: its style at a canvas scale, its
// preferred size for layouts, and line widths for the caret of an input field.
#include <glm/glm.hpp>
#include <string_view>

#include "engine/text/TextTypes.h"
#include "engine/ui/Graphic.h"

namespace engine {

class TextMetrics {
 public:
  static TextAnchor AnchorOf(TextAlign align);
  // Where the text block sits in its box: x 0 left .. 1 right, y 0 top .. 1 bottom.
  static glm::vec2 AlignFactor(TextAlign align);
  // The style for drawing at this many pixels per canvas unit.
  static TextStyle StyleFor(const Text& text, float pixelsPerUnit);
  // Canvas units. wrapWidth <= 0: each paragraph on one line.
  static glm::vec2 PreferredSize(const Text& text, float wrapWidth);
  // Pixels from the line start to the end of `utf8`, trailing spaces included.
  static float LineWidth(std::string_view utf8, const TextStyle& style);
};

}  // namespace engine
