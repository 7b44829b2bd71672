/*
 * Registers four surfaces by name, each with a maker that builds a camouflage texture from the
 * four colours and the seed of its table entry.
 */
#include "kit/visual/CamoSurfaces.h"

#include <array>
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/render/SurfaceTextures.h"
#include "engine/scene3d/TextureLibrary.h"

namespace kit {
namespace {

struct Camo {
  const char* name;
  std::array<glm::vec4, 4> colors;
  std::uint32_t seed;
};

const std::array<Camo, 4> kCamos{{
    {"camo",
     {{{0.24f, 0.36f, 0.32f, 1},
       {0.16f, 0.26f, 0.3f, 1},
       {0.38f, 0.48f, 0.4f, 1},
       {0.1f, 0.14f, 0.14f, 1}}},
     1},
    {"camo_red",
     {{{0.46f, 0.24f, 0.18f, 1},
       {0.34f, 0.18f, 0.14f, 1},
       {0.58f, 0.42f, 0.3f, 1},
       {0.18f, 0.1f, 0.08f, 1}}},
     2},
    {"camo_desert",
     {{{0.72f, 0.62f, 0.44f, 1},
       {0.58f, 0.48f, 0.32f, 1},
       {0.82f, 0.76f, 0.6f, 1},
       {0.42f, 0.34f, 0.24f, 1}}},
     3},
    {"rags",
     {{{0.36f, 0.4f, 0.3f, 1},
       {0.28f, 0.3f, 0.24f, 1},
       {0.44f, 0.36f, 0.28f, 1},
       {0.2f, 0.16f, 0.14f, 1}}},
     4},
}};

}  // namespace

void AddCamoSurfaces() {
  // The maker captures its entry by reference, which holds however late it runs because kCamos has
  // static storage; looping over a local copy would leave the reference dangling.
  for (const Camo& c : kCamos)
    engine::TextureLibrary::AddSurface(
        c.name, [&c] { return engine::MakeCamoTexture(256, c.colors, c.seed); });
}

}  // namespace kit
