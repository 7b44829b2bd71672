/*
 * Matches a gun kind against a fixed list by exact, case-sensitive text, so "pistol" is not a
 * known kind.
 */
#include "game/data/WeaponItem.h"

#include <array>

namespace game {

bool IsKnownGunKind(std::string_view kind) {
  static constexpr std::array<std::string_view, 7> kKinds = {
      "Pistol", "SMG", "AssaultRifle", "Shotgun", "Sniper", "MachineGun", "GrenadeLauncher",
  };
  for (const auto known : kKinds) {
    if (known == kind) return true;
  }
  return false;
}

}  // namespace game
