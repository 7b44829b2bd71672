#pragma once
// Textures by the names content uses: a built-in surface ("concrete", "bricks", "crate",
// "camo"...) made on first use, or a picture path under the resources. Unknown names and
// broken pictures are reported once and draw white.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class TextureLibrary {
 public:
  static TextureLibrary& Instance();

  TextureId Find(const std::string& name);
  static const std::vector<std::string>& SurfaceNames();
  static bool IsSurfaceName(const std::string& name);

 private:
  TextureId Load(const std::string& name);
  std::unordered_map<std::string, TextureId> _byName;
};

}  // namespace engine
