#pragma once
// The 32 object layers the collision matrix and query masks work with. Content names a layer by
// number. The engine gives meaning to the first three only; what the others are for is the
// kit's or the game's, which name them at start-up (SetLayerName).
#include <cstdint>
#include <string_view>

namespace engine {

constexpr int kLayerCount = 32;
constexpr int kLayerDefault = 0;
constexpr int kLayerTransparentFX = 1;
constexpr int kLayerIgnoreRaycast = 2;

using LayerMask = std::uint32_t;

constexpr LayerMask LayerBit(int layer) {
  return layer >= 0 && layer < kLayerCount ? LayerMask{1} << layer : LayerMask{0};
}
constexpr LayerMask kAllLayers = ~LayerMask{0};
// What ray and sphere casts look at unless told otherwise.
constexpr LayerMask kDefaultRaycastLayers = kAllLayers & ~LayerBit(kLayerIgnoreRaycast);

// "" for a layer without a name (or out of range).
std::string_view LayerName(int layer);
// -1 for a name no layer has.
int NameToLayer(std::string_view name);
// Names a layer (an empty name takes the name away); out-of-range layers are ignored.
void SetLayerName(int layer, std::string_view name);
// Back to the engine's three names only, as at start-up.
void ResetLayerNames();

}  // namespace engine
