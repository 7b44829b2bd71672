#pragma once
// Pictures the UI draws, by resource path (or "data:" and a PNG's path inside the data folder,
// for pictures the game cached there): loaded once into the texture registry. A missing or
// broken picture is reported once and drawn as plain colour.
#include <glm/glm.hpp>
#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

class TextureRegistry;

class SpriteCache {
 public:
  static constexpr const char* kDataPicturePrefix = "data:";

  struct Sprite {
    TextureId texture = kWhiteTexture;
    glm::ivec2 size{0};
    bool ok = false;  // false: draw the colour
  };

  explicit SpriteCache(TextureRegistry& textures) : _textures(textures) {}
  const Sprite& Get(const std::string& path);
  void Clear();

 private:
  Sprite Load(const std::string& path);

  TextureRegistry& _textures;
  std::unordered_map<std::string, Sprite> _sprites;
};

}  // namespace engine
