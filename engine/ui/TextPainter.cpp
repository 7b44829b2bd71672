/*
 * Draw turns a Text into glyph quads in layout pixels, and a Mapper takes those to window pixels.
 * Layouts are cached on the Text itself and stay good only while the text, style, box and atlas
 * epoch match. Shadow and outline are the same quads drawn again, shifted, before the main copy.
 * The focused input field then gets its caret and composition underline on top. Quads refer to the
 * atlas by texture id, so Upload can send the pixels after painting, once the frame's new glyphs
 * are in.
 */
#include "engine/ui/TextPainter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/render/TextureRegistry.h"
#include "engine/render/UIDrawList.h"
#include "engine/text/TextEngine.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UITree.h"

namespace engine {

// Layout pixels (origin the rect's top-left, y down) to window pixels.
struct TextPainter::Mapper {
  // Refers to the node's own space, so a Mapper must not outlive the node it was made from.
  const RectSpace& space;
  const glm::vec4* clip;
  float ppu;
  // Layout y runs down while rect y runs up: at ppu 2, layout point (10, 20) lies 5 units right of
  // min.x and 10 units below max.y.
  glm::vec2 ToScreen(glm::vec2 p) const {
    return space.ToScreen({space.min.x + p.x / ppu, space.max.y - p.y / ppu});
  }
  void Rect(glm::vec2 lo, glm::vec2 hi, glm::vec4 color, TextureId tex, glm::vec2 uvMin,
            glm::vec2 uvMax, bool alpha, UIDrawList& out) const {
    // Clockwise from the top-left, the same corner order UIPainter gives AddQuad for images.
    const glm::vec2 c[4] = {ToScreen(lo), ToScreen({hi.x, lo.y}), ToScreen(hi),
                            ToScreen({lo.x, hi.y})};
    out.AddQuad(c, uvMin, uvMax, color, tex, alpha, clip);
  }
};

namespace {

// A style field that changes the layout must be compared here, or LayoutFor keeps serving the old
// layout.
bool SameStyle(const TextStyle& a, const TextStyle& b) {
  return a.fontSize == b.fontSize && a.bold == b.bold && a.alignment == b.alignment &&
         a.wrap == b.wrap && a.lineSpacing == b.lineSpacing && a.bestFit == b.bestFit &&
         a.minSize == b.minSize && a.maxSize == b.maxSize;
}

// Counts code points, not bytes, so a cut never splits a character's UTF-8 sequence. A count past
// the end gives the whole text, zero or less an empty one.
std::string FirstCodePoints(const std::string& utf8, int count) {
  std::string out;
  const auto cps = DecodeUtf8(utf8);
  for (int i = 0; i < count && i < static_cast<int>(cps.size()); ++i)
    TextEditBuffer::AppendUtf8(cps[static_cast<std::size_t>(i)], out);
  return out;
}

}  // namespace

std::uint64_t TextPainter::AtlasEpoch() const { return TextEngine::Instance().Atlas().Epoch(); }

TextureId TextPainter::AtlasTexture() {
  if (_made && _textures.Get(_texture)) return _texture;
  const GlyphAtlas& atlas = TextEngine::Instance().Atlas();
  _texture = _textures.Create(atlas.Width(), atlas.Height(), TextureFormat::A8, atlas.Pixels(),
                              true, TextureWrap::Clamp);
  // Getting the white texture back means none was made: _made stays false and the next call tries
  // again.
  _made = _texture != kWhiteTexture;
  // Create was given the current pixels, so Upload has nothing to send until the atlas changes
  // again.
  _uploadedVersion = atlas.Version();
  return _texture;
}

void TextPainter::Upload() {
  if (!_made) return;
  const GlyphAtlas& atlas = TextEngine::Instance().Atlas();
  if (atlas.Version() == _uploadedVersion && _textures.Get(_texture)) return;
  // The registry no longer has the texture: a new one is made and filled from the atlas, so no
  // Update follows.
  if (!_textures.Get(_texture)) {
    _made = false;
    AtlasTexture();
    return;
  }
  _textures.Update(_texture, atlas.Width(), atlas.Height(), atlas.Pixels());
  _uploadedVersion = atlas.Version();
}

const TextLayoutResult& TextPainter::LayoutFor(const Text& text, const TextStyle& style,
                                               glm::vec2 box) {
  auto& cache = text.paintCache();
  const std::uint64_t epoch = AtlasEpoch();
  // The epoch counts even when the text is the same, because the cached quads carry UVs into the
  // atlas.
  if (!cache.valid || cache.atlasEpoch != epoch || cache.box != box || cache.text != text.text ||
      !SameStyle(cache.style, style)) {
    cache.layout = TextEngine::Instance().Layout(text.text, style, box);
    cache.text = text.text;
    cache.style = style;
    cache.box = box;
    // Taken from the result and not from the epoch read above, as laying out can itself add glyphs
    // and move the atlas on.
    cache.atlasEpoch = cache.layout.atlasEpoch;
    cache.valid = true;
  }
  return cache.layout;
}

void TextPainter::DrawQuads(const std::vector<GlyphQuad>& quads, glm::vec2 offset, glm::vec4 color,
                            const Mapper& map, UIDrawList& out) {
  const TextureId tex = AtlasTexture();
  for (const GlyphQuad& q : quads)
    map.Rect(q.min + offset, q.max + offset, color, tex, q.uvMin, q.uvMax, true, out);
}

void TextPainter::Draw(const Text& text, const UINode& node, UIDrawList& out) {
  InputField* field = InputField::Focused();
  const bool editing = field && field->textComponent.get() == &text;
  // An empty field that is being edited goes on, since its caret must still show.
  if (text.text.empty() && !editing) return;
  glm::vec4 color = text.color;
  color.a *= node.alpha;
  // Written as a negated test so that a NaN alpha is turned away too.
  if (!(color.a > 0.0f)) return;
  const float ppu = node.space.scaleFactor;
  const TextStyle style = TextMetrics::StyleFor(text, ppu);
  const glm::vec2 box = glm::max(node.space.Size(), glm::vec2(0.0f)) * ppu;
  const TextLayoutResult& layout = LayoutFor(text, style, box);
  const Mapper map{node.space, node.Clip(), ppu};

  glm::vec4 effect = text.effectColor;
  effect.a *= color.a;
  // One canvas unit in whole pixels, at least one: a ppu of 1.5 gives 2, a ppu of 0.4 gives 1.
  const float d = std::max(1.0f, std::round(ppu));
  if (effect.a > 0.0f) {
    if (text.shadow) DrawQuads(layout.quads, {d, d}, effect, map, out);
    if (text.outline) {
      static const glm::vec2 kAround[8] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                           {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
      for (glm::vec2 o : kAround) DrawQuads(layout.quads, o * d, effect, map, out);
    }
  }
  DrawQuads(layout.quads, {0.0f, 0.0f}, color, map, out);
  if (editing) DrawEditing(*field, text, layout, style, box, color, map, out);
}

void TextPainter::DrawEditing(const InputField& field, const Text& text,
                              const TextLayoutResult& layout, TextStyle style, glm::vec2 box,
                              glm::vec4 color, const Mapper& map, UIDrawList& out) {
  // Input fields hold one line: measure along it at the size the layout used.
  style.fontSize = layout.fontSizeUsed > 0 ? layout.fontSizeUsed : style.fontSize;
  // The size in use already includes best fit; fitting again would size a measured piece on its
  // own.
  style.bestFit = false;
  TextStyle one = style;
  one.wrap = false;
  one.alignment = TextAnchor::UpperLeft;
  // A bar is measured so that an empty field still has a line height for its caret.
  const float lineHeight = TextEngine::Instance().Layout("|", one, {0.0f, 0.0f}).size.y;
  const float height = std::max(layout.size.y, lineHeight);
  const glm::vec2 align = TextMetrics::AlignFactor(text.alignment);
  // Centred text 80 wide in a box 200 wide starts at (200 - 80) * 0.5 = 60.
  const float lineStart = (box.x - TextMetrics::LineWidth(text.text, style)) * align.x;
  const float top = (box.y - height) * align.y;
  const float thick = std::max(1.0f, std::round(map.ppu * 2.0f));

  const std::string before = field.TextBeforeCaret();
  float caret = lineStart + TextMetrics::LineWidth(before, style);
  const std::string& comp = field.composition();
  if (!comp.empty()) {
    const float x0 = caret;
    const float x1 = lineStart + TextMetrics::LineWidth(before + comp, style);
    const float y = top + lineHeight;
    map.Rect({x0, y - thick}, {x1, y}, color, kWhiteTexture, {0, 0}, {1, 1}, false, out);
    // While composing, the caret sits at the input method's cursor inside the composition, not at
    // its start.
    caret = lineStart + TextMetrics::LineWidth(
                            before + FirstCodePoints(comp, field.compositionCursor()), style);
  }
  // Blinks on real time, so it shows while the game is paused.
  if (std::fmod(Time::unscaledTime(), 1.0) < 0.5)
    map.Rect({caret, top}, {caret + thick, top + lineHeight}, color, kWhiteTexture, {0, 0}, {1, 1},
             false, out);
}

}  // namespace engine
