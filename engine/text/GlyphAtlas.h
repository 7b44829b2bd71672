#pragma once
// One single-channel (A8) bitmap holding every rasterised glyph. Glyphs are packed on
// shelves; when full the bitmap doubles up to its maximum size, and past that the
// owner resets it. The renderer uploads Pixels() whenever Version() changes.
// Main thread only.
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

struct AtlasRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

class GlyphAtlas {
 public:
  // Sizes are square edge lengths in pixels; maxSize is raised to initialSize if smaller.
  explicit GlyphAtlas(int initialSize = 1024, int maxSize = 2048);

  int Width() const { return _size; }
  int Height() const { return _size; }
  int MaxSize() const { return _maxSize; }
  // Rows top first, Width() bytes per row.
  const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
  // Bumps whenever pixels change.
  std::uint64_t Version() const { return _version; }
  // Bumps when UVs handed out earlier stop being valid (the atlas grew or was reset).
  std::uint64_t Epoch() const { return _epoch; }
  // Bumps on Reset(): every rect handed out before is gone.
  std::uint64_t ResetCount() const { return _resetCount; }

  // Copies a w x h image (rows `pitch` bytes apart, top row first) into free space,
  // growing the bitmap when needed. nullopt when even the largest bitmap has no room.
  std::optional<AtlasRect> Add(int w, int h, const std::uint8_t* src, int pitch);
  // Whether a w x h image could ever be placed (in an empty atlas of the largest size).
  bool CanEverFit(int w, int h) const;
  // Empties the bitmap, keeping its current size.
  void Reset();

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int nextX = 0;
  };

  std::optional<AtlasRect> Pack(int w, int h);
  bool Grow();

  int _size = 0;
  int _maxSize = 0;
  std::vector<std::uint8_t> _pixels;
  std::vector<Shelf> _shelves;
  int _shelvesBottom = 0;
  std::uint64_t _version = 1;
  std::uint64_t _epoch = 1;
  std::uint64_t _resetCount = 0;
};

}  // namespace engine
