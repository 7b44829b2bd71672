#pragma once
// Reader of the shop catalogue (content/Resources/Weapons/WeaponCatalogue.json).
#include <string_view>
#include <vector>

#include "game/data/WeaponItem.h"

namespace game {

// Reads {"weapons":[{...}, ...]} in file order. Each entry needs an integer "id" (unique) and a
// "displayName"; every other member is optional and falls back to WeaponItem's defaults, with a
// warning when present but of the wrong type. Ownership is saved by position, so an entry
// that cannot be read rejects the whole catalogue rather than shifting the rest: error logged,
// empty result.
std::vector<WeaponItem> ParseWeaponCatalogue(std::string_view text);

}  // namespace game
