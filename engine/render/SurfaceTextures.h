#pragma once
// Ready-made level surfaces built from the procedural generators: walls, ground, crates,
// uniforms. Same arguments, same pixels; all tile seamlessly. Sizes clamp like the
// procedural ones.
#include <array>
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/render/Pixmap.h"

namespace engine {

// Grey cast concrete with speckle and faint slab joints.
Pixmap MakeConcreteTexture(int size, glm::vec4 tint = glm::vec4(1.0f), std::uint32_t seed = 1);
// Pale sand with wind ripples.
Pixmap MakeSandTexture(int size, std::uint32_t seed = 1);
// Patchy grass with lighter blades and bare spots.
Pixmap MakeGrassTexture(int size, std::uint32_t seed = 1);
// Packed earth with small stones.
Pixmap MakeDirtTexture(int size, std::uint32_t seed = 1);
// 2x2 steel plates with dark seams and rivets near the corners.
Pixmap MakeMetalPlateTexture(int size, glm::vec4 tint = glm::vec4(1.0f), std::uint32_t seed = 1);
// One face of a wooden crate: planks inside a frame with a diagonal brace.
Pixmap MakeCrateTexture(int size, std::uint32_t seed = 1);
// Blotches of four colours, from darkest to lightest coverage order.
Pixmap MakeCamoTexture(int size, const std::array<glm::vec4, 4>& colors, std::uint32_t seed = 1);

}  // namespace engine
