#include "engine/ui/TextMetrics.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/text/TextEngine.h"

namespace engine {

TextAnchor TextMetrics::AnchorOf(TextAlign align) {
  switch (align) {
    case TextAlign::UpperLeft:
      return TextAnchor::UpperLeft;
    case TextAlign::UpperCenter:
      return TextAnchor::UpperCenter;
    case TextAlign::UpperRight:
      return TextAnchor::UpperRight;
    case TextAlign::MiddleLeft:
      return TextAnchor::MiddleLeft;
    case TextAlign::MiddleCenter:
      return TextAnchor::MiddleCenter;
    case TextAlign::MiddleRight:
      return TextAnchor::MiddleRight;
    case TextAlign::LowerLeft:
      return TextAnchor::LowerLeft;
    case TextAlign::LowerCenter:
      return TextAnchor::LowerCenter;
    case TextAlign::LowerRight:
      return TextAnchor::LowerRight;
  }
  return TextAnchor::MiddleCenter;  // a number from content outside the list
}

glm::vec2 TextMetrics::AlignFactor(TextAlign align) {
  const int i = static_cast<int>(AnchorOf(align));
  return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

TextStyle TextMetrics::StyleFor(const Text& text, float pixelsPerUnit) {
  if (!(pixelsPerUnit > 0.0f) || !std::isfinite(pixelsPerUnit)) pixelsPerUnit = 1.0f;
  TextStyle s;
  const float px = std::clamp(static_cast<float>(text.fontSize) * pixelsPerUnit, 1.0f, 512.0f);
  s.fontSize = static_cast<int>(std::lround(px));
  s.bold = text.bold;
  s.alignment = AnchorOf(text.alignment);
  s.wrap = true;
  s.bestFit = text.bestFit;
  // Best fit shrinks long text down to a readable floor; it never grows past the size set.
  s.maxSize = s.fontSize;
  const float floor = std::clamp(10.0f * pixelsPerUnit, 1.0f, 512.0f);
  s.minSize = std::min(s.fontSize, static_cast<int>(std::lround(floor)));
  return s;
}

glm::vec2 TextMetrics::PreferredSize(const Text& text, float wrapWidth) {
  TextStyle s = StyleFor(text, 1.0f);
  s.bestFit = false;
  s.alignment = TextAnchor::UpperLeft;
  s.wrap = wrapWidth > 0.0f;
  const auto r = TextEngine::Instance().Layout(text.text, s, {std::max(wrapWidth, 0.0f), 0.0f});
  return r.size;
}

float TextMetrics::LineWidth(std::string_view utf8, const TextStyle& style) {
  TextStyle s = style;
  s.bestFit = false;
  s.wrap = false;
  s.alignment = TextAnchor::UpperLeft;
  // Layout widths leave out trailing spaces; a caret after a space must not. Measuring
  // with a bar after it and taking the bar away keeps them.
  auto& engine = TextEngine::Instance();
  const float bar = engine.Layout("|", s, {0.0f, 0.0f}).size.x;
  const float with = engine.Layout(std::string(utf8) + "|", s, {0.0f, 0.0f}).size.x;
  return std::max(0.0f, with - bar);
}

}  // namespace engine
