/*
 * Keeps one process-wide table of 32 layer names, seeded with the engine's three, and looks layers
 * up by number or name. Reads and changes both go through Names(), which builds the table on first
 * use.
 */
#include "engine/physics/PhysicsLayers.h"

#include <array>
#include <string>

namespace engine {
namespace {

std::array<std::string, kLayerCount> EngineNames() {
  std::array<std::string, kLayerCount> n;
  n[kLayerDefault] = "Default";
  n[kLayerTransparentFX] = "TransparentFX";
  n[kLayerIgnoreRaycast] = "IgnoreRaycast";
  return n;
}

std::array<std::string, kLayerCount>& Names() {
  static std::array<std::string, kLayerCount> names = EngineNames();
  return names;
}

}  // namespace

// The view points at the table's own string, so it holds only until that layer is renamed or the
// names are reset.
std::string_view LayerName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Names()[static_cast<std::size_t>(layer)];
}

int NameToLayer(std::string_view name) {
  // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them,
  // layer 3 at start-up.
  if (name.empty()) return -1;
  for (int l = 0; l < kLayerCount; ++l)
    if (Names()[static_cast<std::size_t>(l)] == name) return l;
  return -1;
}

void SetLayerName(int layer, std::string_view name) {
  if (layer >= 0 && layer < kLayerCount) Names()[static_cast<std::size_t>(layer)] = name;
}

void ResetLayerNames() { Names() = EngineNames(); }

}  // namespace engine
