/*
 * Translates between layer numbers and names by a linear search through one small table; a miss
 * gives an empty view or -1.
 */
#include "engine/physics/PhysicsLayers.h"

#include <array>
#include <utility>

namespace engine {
namespace {
constexpr std::array<std::pair<int, std::string_view>, 7> kNames{{
    {kLayerDefault, "Default"},
    {kLayerTransparentFX, "TransparentFX"},
    {kLayerIgnoreRaycast, "IgnoreRaycast"},
    {kLayerPlayer, "Player"},
    {kLayerSoldier, "Soldier"},
    {kLayerEnemyHit, "EnemyHit"},
    {kLayerAllyHit, "AllyHit"},
}};
}  // namespace

std::string_view LayerName(int layer) {
  for (auto& [l, n] : kNames)
    if (l == layer) return n;
  // kLayer17 and kLayer27 have constants but no row in the table, so they end here too.
  return {};
}

int NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  for (auto& [l, n] : kNames)
    if (n == name) return l;
  return -1;
}

}  // namespace engine
