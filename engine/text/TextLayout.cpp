/*
 * Run decodes the text, BuildItems measures it along one endless line, BreakLines cuts that line
 * into index ranges, and Emit rasterises the glyphs and writes the quads. The steps share _items,
 * _lines and the line metrics, so they must run in this order for one pixel size. Best fit repeats
 * the two middle steps at trial sizes, and _builtSize records which size the buffers hold. Quads
 * carry atlas pixel positions until the end of Run, where they are divided by the final atlas
 * size.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/text/CharClass.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 512;
constexpr int kTabSpaces = 4;
constexpr int kMaxOverflowWarnings = 3;
// Slack for float sums so a line exactly as wide as the box still fits.
constexpr float kFitSlack = 0.5f;

int ClampSize(int px) { return std::clamp(px, kMinPixelSize, kMaxPixelSize); }

// A newline counts as ignored here too, so BuildItems has to test for it before calling this.
// Carriage returns are dropped, which makes CRLF text break once per line.
bool IsIgnored(char32_t cp) {
  return (cp < 0x20 && cp != U'\t') || (cp >= 0x7F && cp < 0xA0) || cp == 0x200C || cp == 0x200D ||
         cp == 0x2060 || cp == 0xFEFF;
}

// Needed before max or clamp: comparisons with NaN are false, so std::max(NaN, 0) would hand the
// NaN on.
float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

enum class HAlign { Left, Center, Right };
enum class VAlign { Upper, Middle, Lower };

HAlign Horizontal(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
      return HAlign::Center;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
      return HAlign::Right;
    default:
      return HAlign::Left;
  }
}

VAlign Vertical(TextAnchor a) {
  switch (a) {
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight:
      return VAlign::Middle;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight:
      return VAlign::Lower;
    default:
      return VAlign::Upper;
  }
}

}  // namespace

TextLayout::TextLayout(FontLibrary& fonts, GlyphCache& glyphs, GlyphAtlas& atlas)
    : _fonts(fonts), _glyphs(glyphs), _atlas(atlas) {}

TextLayoutResult TextLayout::Run(std::string_view utf8, const TextStyle& style, glm::vec2 box) {
  TextLayoutResult result;
  result.fontSizeUsed = ClampSize(style.fontSize);
  result.atlasEpoch = _atlas.Epoch();
  if (!_fonts.Ready()) return result;
  // Negative, infinite and NaN sides all become 0, which wrapping and best fit read as no limit.
  box = {std::max(Finite(box.x, 0.0f), 0.0f), std::max(Finite(box.y, 0.0f), 0.0f)};
  const float lineSpacing = std::clamp(Finite(style.lineSpacing, 1.0f), 0.0f, 16.0f);
  const bool wrap = style.wrap && box.x > 0.0f;

  DecodeUtf8(utf8, _codePoints);
  // A _builtSize left from an earlier text cannot match by accident, because PickBestFitSize
  // builds at least one size of the current text. If its last trial was too large, the lines are
  // rebuilt below at the size it returned.
  const int px = style.bestFit ? PickBestFitSize(style, box, lineSpacing) : result.fontSizeUsed;
  // Best fit usually ends on the chosen size, with its lines already broken.
  if (!style.bestFit || _builtSize != px) {
    BuildItems(px, style.bold, lineSpacing);
    BreakLines(wrap, box.x);
  }
  result.fontSizeUsed = px;
  result.lineCount = static_cast<int>(_lines.size());
  result.size = BlockSize();

  // Compared after Emit to notice a reset that happened while quads were being written.
  const std::uint64_t resets = _atlas.ResetCount();
  result.quads.reserve(_items.size());
  int missing = Emit(style.alignment, box, result.quads);
  if (_atlas.ResetCount() != resets) {
    // The atlas was emptied part-way, so earlier quads point at freed space. Second
    // pass without resets: whatever still does not fit is left out.
    result.quads.clear();
    // Applies to the shared cache, so it must be switched back on after the second pass or later
    // texts could not make room.
    _glyphs.SetResetAllowed(false);
    missing = Emit(style.alignment, box, result.quads);
    _glyphs.SetResetAllowed(true);
  }
  if (missing > 0 && _overflowWarnings < kMaxOverflowWarnings) {
    ++_overflowWarnings;
    Log::Warning("text: glyph atlas is full; " + std::to_string(missing) +
                 " glyphs of a text are not drawn");
  }
  // Pixel rects become UVs only now: the atlas may have grown while emitting.
  const glm::vec2 atlasSize(static_cast<float>(_atlas.Width()),
                            static_cast<float>(_atlas.Height()));
  for (GlyphQuad& q : result.quads) {
    q.uvMin /= atlasSize;
    q.uvMax /= atlasSize;
  }
  // Read again because emission can change the atlas; the result must carry the epoch of its final
  // UVs.
  result.atlasEpoch = _atlas.Epoch();
  return result;
}

// Fills _items with pen positions that keep growing across newlines; a line's own offsets come
// later by subtracting the x of its first item.
void TextLayout::BuildItems(int pixelSize, bool bold, float lineSpacing) {
  _items.clear();
  _items.reserve(_codePoints.size());
  _builtSize = pixelSize;
  // One bit per font slot, so slot numbers have to stay below 64.
  std::uint64_t usedSlots = 0;
  bool pendingBreak = false;
  double x = 0.0;
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::size_t prev = kNone;  // previous item on the same line, for kerning
  for (char32_t cp : _codePoints) {
    if (cp == U'\n') {
      _items.push_back({cp, Kind::Newline, false, nullptr, x, 0.0f, 0.0f});
      prev = kNone;
      pendingBreak = false;
      continue;
    }
    if (cp == 0x200B) {
      // The zero-width space gets no item of its own; the flag moves to the next item made, or is
      // dropped at a newline.
      pendingBreak = true;
      continue;
    }
    if (IsIgnored(cp)) continue;
    const bool space = IsBreakingSpace(cp);
    const bool tab = cp == U'\t';
    const GlyphRef ref = _fonts.Resolve(tab ? U' ' : cp, bold);
    // Skipping leaves prev and pendingBreak alone, so the next glyph kerns and breaks as if this
    // character were absent.
    if (!ref.Valid()) continue;
    // The item keeps a pointer to this entry until Emit, so cache entries must not move while
    // further glyphs are measured.
    CachedGlyph& g = _glyphs.Measure(ref, pixelSize);
    // Glyph indices mean something only within their own font, so a pair from two slots is not
    // kerned.
    if (prev != kNone && _items[prev].glyph->ref.slot == ref.slot) {
      x += _fonts.SlotFont(ref.slot).Kerning(_items[prev].glyph->ref.glyphIndex, ref.glyphIndex,
                                             pixelSize);
    }
    usedSlots |= std::uint64_t{1} << ref.slot;
    const float advance = tab ? g.advance * kTabSpaces : g.advance;
    // With an advance of 10 and ink reaching to 12 the extent is 12, so a slanted last glyph does
    // not stick out of the box unnoticed. The pen still moves by 10.
    const float extent = space ? advance : std::max(advance, g.inkRight);
    _items.push_back({cp, space ? Kind::Space : Kind::Glyph, pendingBreak, &g, x, advance, extent});
    prev = _items.size() - 1;
    x += advance;
    pendingBreak = false;
  }
  // Text with no measurable glyph, such as a lone newline, still needs a line height, so the
  // replacement glyph's font supplies it.
  if (usedSlots == 0) usedSlots = std::uint64_t{1} << _fonts.Replacement(bold).slot;
  // Takes the largest value over the fonts in use, so all lines of a text share one spacing even
  // if a fallback font appears on just one of them.
  FontLineMetrics m;
  for (int slot = 0; slot < _fonts.SlotCount(); ++slot) {
    if (!(usedSlots & (std::uint64_t{1} << slot))) continue;
    const FontLineMetrics f = _fonts.SlotFont(slot).LineMetrics(pixelSize);
    m.ascent = std::max(m.ascent, f.ascent);
    m.descent = std::max(m.descent, f.descent);
    m.lineHeight = std::max(m.lineHeight, f.lineHeight);
  }
  _ascent = m.ascent;
  _descent = m.descent;
  // Whole pixels keep line distances even: 28.4 times a spacing of 1.5 is 42.6 and becomes 43.
  _lineAdvance = std::round(m.lineHeight * lineSpacing);
}

// Needs i >= 1. A space or zero-width space before the item allows a break outright; the start and
// end prohibitions are consulted only when a CJK character is on either side.
bool TextLayout::BreakAllowedBefore(std::size_t i) const {
  const Item& cur = _items[i];
  const Item& prev = _items[i - 1];
  if (cur.breakBefore || prev.kind == Kind::Space) return true;
  if (!IsCjk(prev.cp) && !IsCjk(cur.cp)) return false;
  return !CannotStartLine(cur.cp) && !CannotEndLine(prev.cp);
}

void TextLayout::BreakLines(bool wrap, float maxWidth) {
  _lines.clear();
  const std::size_t n = _items.size();
  // Empty text has no lines, while text made only of ignored characters has one empty line, pushed
  // at the end.
  if (_codePoints.empty()) return;
  // Trailing spaces are cut before measuring so they affect neither alignment nor block width; a
  // line of spaces alone ends up empty with width 0.
  auto push = [&](std::size_t begin, std::size_t end) {
    while (end > begin && _items[end - 1].kind == Kind::Space) --end;
    const float width =
        end > begin
            ? static_cast<float>(_items[end - 1].x + _items[end - 1].extent - _items[begin].x)
            : 0.0f;
    _lines.push_back({begin, end, width});
  };
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::size_t start = 0;
  std::size_t lastBreak = kNone;
  for (std::size_t i = 0; i < n; ++i) {
    const Item& it = _items[i];
    if (it.kind == Kind::Newline) {
      push(start, i);
      start = i + 1;
      lastBreak = kNone;
      continue;
    }
    // Spaces hang past the edge; only a visible glyph can overflow the line.
    if (!wrap || it.kind == Kind::Space) continue;
    if (i > start && BreakAllowedBefore(i)) lastBreak = i;
    // Loops because the rest after a cut at lastBreak may still be too wide; the next cut then
    // falls at i, which ends the loop and gives even an oversized glyph a line. With a box of 50,
    // letters 20 wide and a space of 10, "a bcd" overflows at c (70) and cuts before b, then
    // overflows at d (90 - 30 = 60) and cuts there: "a", "bc", "d".
    while (i > start && it.x + it.extent - _items[start].x > maxWidth + kFitSlack) {
      const std::size_t at = lastBreak != kNone && lastBreak > start ? lastBreak : i;
      push(start, at);
      start = at;
      lastBreak = kNone;
    }
  }
  // Runs even when nothing is left, so text ending in a newline gets a final empty line.
  push(start, n);
}

glm::vec2 TextLayout::BlockSize() const {
  if (_lines.empty()) return {0.0f, 0.0f};
  float width = 0.0f;
  for (const Line& l : _lines) width = std::max(width, l.width);
  // Only the steps between lines use the line advance: ascent 20, descent 6 and advance 30 give 26
  // for one line and 86 for three.
  const float height = _ascent + _descent + static_cast<float>(_lines.size() - 1) * _lineAdvance;
  return {std::ceil(width), height};
}

int TextLayout::PickBestFitSize(const TextStyle& style, glm::vec2 box, float lineSpacing) {
  int lo = ClampSize(std::min(style.minSize, style.maxSize));
  int hi = ClampSize(std::max(style.minSize, style.maxSize));
  const bool wrap = style.wrap && box.x > 0.0f;
  // Each trial overwrites _items, _lines and the metrics, leaving them at the size tried last.
  auto fits = [&](int px) {
    BuildItems(px, style.bold, lineSpacing);
    BreakLines(wrap, box.x);
    const glm::vec2 size = BlockSize();
    return (box.x <= 0.0f || size.x <= box.x + kFitSlack) &&
           (box.y <= 0.0f || size.y <= box.y + kFitSlack);
  };
  // If even the smallest size is too large it is used anyway, and the text overflows the box.
  if (!fits(lo)) return lo;
  // Larger text never takes less room, so the largest fitting size can be bisected.
  while (lo < hi) {
    // Rounds up so the range always shrinks: with lo 10 and hi 11, rounding down would give mid 10
    // and repeat forever once 10 fits. From 10 to 40 the first trial is 25.
    const int mid = lo + (hi - lo + 1) / 2;
    if (fits(mid)) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  return lo;
}

int TextLayout::Emit(TextAnchor anchor, glm::vec2 box, std::vector<GlyphQuad>& out) {
  const glm::vec2 block = BlockSize();
  float top = 0.0f;
  switch (Vertical(anchor)) {
    case VAlign::Upper:
      break;
    case VAlign::Middle:
      // Goes negative when the block is taller than the box, spilling evenly: a box of 100 and a
      // block of 130 give -15.
      top = std::round((box.y - block.y) * 0.5f);
      break;
    case VAlign::Lower:
      top = std::round(box.y - block.y);
      break;
  }
  const HAlign h = Horizontal(anchor);
  int missing = 0;
  for (std::size_t li = 0; li < _lines.size(); ++li) {
    const Line& line = _lines[li];
    // A blank line draws nothing, but li still counts it, so the lines below keep their distance.
    if (line.begin >= line.end) continue;
    float left = 0.0f;
    if (h == HAlign::Center) left = std::round((box.x - line.width) * 0.5f);
    if (h == HAlign::Right) left = std::round(box.x - line.width);
    const float baseline = std::round(top + _ascent + static_cast<float>(li) * _lineAdvance);
    const double x0 = _items[line.begin].x;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const Item& it = _items[i];
      if (it.kind != Kind::Glyph) continue;
      CachedGlyph& g = *it.glyph;
      if (!_glyphs.Rasterise(g)) {
        // A glyph marked failed is left out of the count, which is meant for glyphs that found no
        // atlas space.
        if (!g.failed) ++missing;
        continue;
      }
      if (g.Empty()) continue;
      // The subtraction is done in double before narrowing, so glyphs late in a long text still
      // land on the right whole pixel.
      const float pen = left + static_cast<float>(std::round(it.x - x0));
      GlyphQuad q;
      // g.top counts upwards from the baseline while y runs down, hence the minus: baseline 30 and
      // top 18 put the upper edge at 12.
      q.min = {pen + static_cast<float>(g.left), baseline - static_cast<float>(g.top)};
      q.max = q.min + glm::vec2(static_cast<float>(g.width), static_cast<float>(g.height));
      q.uvMin = {static_cast<float>(g.rect.x), static_cast<float>(g.rect.y)};
      q.uvMax = q.uvMin + glm::vec2(static_cast<float>(g.rect.w), static_cast<float>(g.rect.h));
      out.push_back(q);
    }
  }
  return missing;
}

}  // namespace engine
