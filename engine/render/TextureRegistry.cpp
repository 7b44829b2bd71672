/*
 * Owns texture pixels by id and tracks changes for those who keep copies. Creating or updating a
 * texture takes the next value of one version counter, so a version is not shared between
 * textures, and destroying one moves the generation. Id 0 is filled by the constructor and stays
 * fixed, which lets Create return it as a usable fallback. Sizes are checked before byte counts
 * are computed from them.
 */
#include "engine/render/TextureRegistry.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

TextureRegistry::TextureRegistry() {
  TextureData white;
  white.width = 1;
  white.height = 1;
  white.pixels = {255, 255, 255, 255};
  white.version = _nextVersion++;
  // Inserted directly because Create hands out ids from _nextId, which starts at 1 and so leaves 0
  // to this texture.
  _textures.emplace(kWhiteTexture, std::move(white));
}

TextureRegistry& TextureRegistry::Global() {
  static TextureRegistry registry;
  return registry;
}

bool TextureRegistry::ValidSize(int width, int height) {
  if (width > 0 && height > 0 && width <= kMaxTextureSize && height <= kMaxTextureSize) {
    return true;
  }
  Log::Error("texture: refusing size " + std::to_string(width) + "x" + std::to_string(height));
  return false;
}

TextureId TextureRegistry::Create(int width, int height, TextureFormat format,
                                  std::vector<std::uint8_t> pixels, bool filterLinear,
                                  TextureWrap wrap) {
  // Callers get a drawable id even on failure, so a result equal to kWhiteTexture is the only sign
  // in the return value that nothing was stored.
  if (!ValidSize(width, height)) return kWhiteTexture;
  const std::size_t expected =
      static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * BytesPerPixel(format);
  if (pixels.size() != expected) {
    Log::Warning("texture: " + std::to_string(pixels.size()) + " bytes given for " +
                 std::to_string(width) + "x" + std::to_string(height) + ", expected " +
                 std::to_string(expected));
    // Missing bytes become 0, which is transparent black in RGBA8 and no coverage in A8. A 2x2
    // RGBA8 texture given 12 bytes gets a transparent last pixel.
    pixels.resize(expected, 0);
  }
  TextureData data;
  data.width = width;
  data.height = height;
  data.format = format;
  data.pixels = std::move(pixels);
  data.version = _nextVersion++;
  data.filterLinear = filterLinear;
  data.wrap = wrap;
  const TextureId id = _nextId++;
  _textures.emplace(id, std::move(data));
  return id;
}

TextureId TextureRegistry::CreateFromImage(const Pixmap& image, bool filterLinear,
                                           TextureWrap wrap) {
  // Copies the image's pixels, so the caller may change or drop the image afterwards. Create does
  // the checking, so an empty image yields the white texture.
  return Create(image.width, image.height, TextureFormat::RGBA8, image.rgba, filterLinear, wrap);
}

bool TextureRegistry::Update(TextureId id, std::vector<std::uint8_t> pixels) {
  auto it = _textures.find(id);
  if (it == _textures.end()) {
    Log::Warning("texture: update of unknown id " + std::to_string(id));
    return false;
  }
  // Passes the stored size on, so the checks for the white texture and the buffer length live in
  // the other overload alone.
  return Update(id, it->second.width, it->second.height, std::move(pixels));
}

bool TextureRegistry::Update(TextureId id, int width, int height,
                             std::vector<std::uint8_t> pixels) {
  auto it = _textures.find(id);
  if (it == _textures.end()) {
    Log::Warning("texture: update of unknown id " + std::to_string(id));
    return false;
  }
  if (id == kWhiteTexture) {
    Log::Warning("texture: the white texture is fixed");
    return false;
  }
  if (!ValidSize(width, height)) return false;
  TextureData& data = it->second;
  const std::size_t expected = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                               BytesPerPixel(data.format);
  // Stricter than Create: a wrong length is refused, not padded. All checks come before the first
  // assignment, so a failed update leaves the old size, pixels and version together.
  if (pixels.size() != expected) {
    Log::Warning("texture: update of id " + std::to_string(id) + " has " +
                 std::to_string(pixels.size()) + " bytes, expected " + std::to_string(expected));
    return false;
  }
  data.width = width;
  data.height = height;
  data.pixels = std::move(pixels);
  // The new version tells holders of a copy to upload again. Format, filter and wrap stay as they
  // were created.
  data.version = _nextVersion++;
  return true;
}

void TextureRegistry::Destroy(TextureId id) {
  if (id == kWhiteTexture) return;
  // An unknown id changes nothing, so the generation moves only when a texture has really gone.
  if (_textures.erase(id) > 0) ++_generation;
}

// The pointer outlasts later Creates, since unordered_map does not move its elements, but not the
// Destroy of this id. Update writes to the same object, which replaces the pixel buffer behind a
// held pointer.
const TextureData* TextureRegistry::Get(TextureId id) const {
  auto it = _textures.find(id);
  return it == _textures.end() ? nullptr : &it->second;
}

}  // namespace engine
