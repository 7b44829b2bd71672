#pragma once
// Textures by the names content uses: a built-in surface ("concrete", "bricks", "crate"...,
// and those the kit and the game add) made on first use, or a picture path under the
// resources. Unknown names and broken pictures are reported once and draw white.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Pixmap.h"
#include "engine/render/Texture.h"

namespace engine {

class TextureLibrary {
 public:
  static TextureLibrary& Instance();

  TextureId Find(const std::string& name);
  static const std::vector<std::string>& SurfaceNames();
  static bool IsSurfaceName(const std::string& name);

  using SurfaceMaker = std::function<Pixmap()>;
  // Adds a built-in surface made by `make` on first use; a taken name gets the new maker.
  static void AddSurface(const std::string& name, SurfaceMaker make);

 private:
  TextureId Load(const std::string& name);
  std::unordered_map<std::string, TextureId> _byName;
};

}  // namespace engine
