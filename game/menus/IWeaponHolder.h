#pragma once
// What the shop and its in-level panels need from the player's weapon holder. The shooter kit's
// holder implements it and installs the lookup while a level is loaded.
#include <functional>

namespace game {

class IWeaponHolder {
 public:
  virtual ~IWeaponHolder() = default;

  // Takes which guns the player holds from the catalogue's ownership flags.
  virtual void RefreshOwnedWeapons() = 0;
  // Draws the gun with this catalogue number.
  virtual void SelectWeapon(int weaponId) = 0;
  // Counts again the guns the player can switch between.
  virtual void RecountWeapons() = 0;
  // Lets the player use the gun with this number for the rest of the level without owning it.
  virtual void SetWeaponUsable(int weaponId, bool usable) = 0;

  // The player's holder in the loaded level (reached through the main camera); unset or null
  // outside levels.
  static inline std::function<IWeaponHolder*()> playerHolderLookup;
  static IWeaponHolder* FindPlayerHolder() {
    return playerHolderLookup ? playerHolderLookup() : nullptr;
  }
};

}  // namespace game
