#pragma once
// Textures drawn from a few numbers instead of files. Same arguments, same pixels;
// all tile seamlessly so they can repeat across large surfaces. Colours are 0..1.
// Sizes are clamped to 1..kMaxProceduralSize (they are built on the CPU at load) and
// counts to 1..size.
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/render/Pixmap.h"

namespace engine {

inline constexpr int kMaxProceduralSize = 2048;

// `cells` squares along each side.
Pixmap MakeCheckerTexture(int size, int cells, glm::vec4 colorA, glm::vec4 colorB);

// Smooth value noise: `cells` lattice cells along each side for the coarsest of
// `octaves` layers, blended from `dark` to `light`.
Pixmap MakeNoiseTexture(int size, int cells, glm::vec4 dark, glm::vec4 light,
                        std::uint32_t seed = 1, int octaves = 4);

// `rows` courses of `columns` bricks, every other course offset by half a brick.
// `mortar` is the joint width as a fraction of a brick's height. Each brick's shade
// varies a little, chosen by `seed`. An even `rows` keeps the offset pattern across the seam.
Pixmap MakeBrickTexture(int size, int rows, int columns, glm::vec4 brick, glm::vec4 mortarColor,
                        float mortar = 0.08f, std::uint32_t seed = 1);

// `stripes` pairs of bands; vertical bands when `vertical`, else horizontal.
Pixmap MakeStripeTexture(int size, int stripes, glm::vec4 colorA, glm::vec4 colorB,
                         bool vertical = false);

// `cells` squares along each side outlined by `lineWidth`-pixel lines.
Pixmap MakeGridTexture(int size, int cells, glm::vec4 background, glm::vec4 line,
                       int lineWidth = 1);

}  // namespace engine
