#pragma once
// Every texture the game draws with, by id. One registry is shared by the game and
// the renderer (Global()); tests may make their own and hand it to a renderer.
// Main thread only.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Pixmap.h"
#include "engine/render/Texture.h"

namespace engine {

class TextureRegistry {
 public:
  TextureRegistry();

  static TextureRegistry& Global();

  // Returns 0 (white) when the size is unusable. A pixel buffer of the wrong length
  // is logged and padded or cut to fit.
  TextureId Create(int width, int height, TextureFormat format, std::vector<std::uint8_t> pixels,
                   bool filterLinear = true, TextureWrap wrap = TextureWrap::Repeat);
  TextureId CreateFromImage(const Pixmap& image, bool filterLinear = true,
                            TextureWrap wrap = TextureWrap::Repeat);

  // Same size, new pixels. A buffer of the wrong length is logged and ignored.
  bool Update(TextureId id, std::vector<std::uint8_t> pixels);
  // New size and pixels (an atlas that grew).
  bool Update(TextureId id, int width, int height, std::vector<std::uint8_t> pixels);

  // The white texture cannot be destroyed.
  void Destroy(TextureId id);

  // nullptr for an unknown id.
  const TextureData* Get(TextureId id) const;

  // Moves on whenever a texture is destroyed, so caches know when to sweep.
  std::uint64_t Generation() const { return _generation; }
  std::size_t Count() const { return _textures.size(); }

 private:
  static bool ValidSize(int width, int height);

  std::unordered_map<TextureId, TextureData> _textures;
  TextureId _nextId = 1;
  std::uint64_t _generation = 0;
  std::uint64_t _nextVersion = 1;
};

}  // namespace engine
