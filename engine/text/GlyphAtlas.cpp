#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// Empty gutter round every glyph so bilinear sampling never picks up a neighbour.
constexpr int kPad = 1;
// Shelf heights snap up to this step so glyphs of slightly different heights share them.
constexpr int kShelfStep = 4;
constexpr int kMinSize = 16;

std::size_t Area(int size) {
  return static_cast<std::size_t>(size) * static_cast<std::size_t>(size);
}

}  // namespace

GlyphAtlas::GlyphAtlas(int initialSize, int maxSize)
    : _size(std::max(initialSize, kMinSize)), _maxSize(std::max(maxSize, _size)) {
  _pixels.assign(Area(_size), 0);
  _shelvesBottom = kPad;
}

bool GlyphAtlas::CanEverFit(int w, int h) const {
  return w > 0 && h > 0 && w + 2 * kPad <= _maxSize && h + 2 * kPad <= _maxSize;
}

std::optional<AtlasRect> GlyphAtlas::Add(int w, int h, const std::uint8_t* src, int pitch) {
  if (w <= 0 || h <= 0 || src == nullptr || pitch < w || !CanEverFit(w, h)) return std::nullopt;
  std::optional<AtlasRect> rect = Pack(w, h);
  while (!rect && Grow()) rect = Pack(w, h);
  if (!rect) return std::nullopt;
  for (int row = 0; row < h; ++row) {
    std::memcpy(&_pixels[static_cast<std::size_t>(rect->y + row) * _size + rect->x],
                src + static_cast<std::ptrdiff_t>(row) * pitch, static_cast<std::size_t>(w));
  }
  ++_version;
  return rect;
}

std::optional<AtlasRect> GlyphAtlas::Pack(int w, int h) {
  // Tightest shelf that is tall enough and still has room.
  Shelf* best = nullptr;
  for (Shelf& s : _shelves) {
    if (s.height >= h && s.nextX + w + kPad <= _size && (!best || s.height < best->height)) {
      best = &s;
    }
  }
  // A shelf much taller than the glyph wastes its height; open a new one if there is room.
  const int snapped = (h + kShelfStep - 1) / kShelfStep * kShelfStep;
  const bool roomBelow = _shelvesBottom + snapped + kPad <= _size;
  if (best && best->height > 2 * snapped && roomBelow) best = nullptr;
  if (!best) {
    if (!roomBelow || kPad + w + kPad > _size) return std::nullopt;
    _shelves.push_back({_shelvesBottom, snapped, kPad});
    _shelvesBottom += snapped + kPad;
    best = &_shelves.back();
  }
  AtlasRect r{best->nextX, best->y, w, h};
  best->nextX += w + kPad;
  return r;
}

bool GlyphAtlas::Grow() {
  if (_size >= _maxSize) return false;
  const int newSize = std::min(_size * 2, _maxSize);
  std::vector<std::uint8_t> bigger(Area(newSize), 0);
  for (int row = 0; row < _size; ++row) {
    std::memcpy(&bigger[static_cast<std::size_t>(row) * newSize],
                &_pixels[static_cast<std::size_t>(row) * _size], static_cast<std::size_t>(_size));
  }
  // Rects keep their pixel positions; only normalised UVs change.
  _pixels = std::move(bigger);
  _size = newSize;
  ++_version;
  ++_epoch;
  return true;
}

void GlyphAtlas::Reset() {
  std::fill(_pixels.begin(), _pixels.end(), 0);
  _shelves.clear();
  _shelvesBottom = kPad;
  ++_version;
  ++_epoch;
  ++_resetCount;
}

}  // namespace engine
