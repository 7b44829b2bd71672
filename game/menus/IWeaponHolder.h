#pragma once
// What the shop and its in-level panels need from the player's weapon holder: the shooter kit's
// holder of the loaded level (through PlayerWeaponHolder), or a stand-in a test puts there.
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

  // The player's holder in the loaded level (reached through the main camera); null outside
  // levels. A stand-in, when one is set, answers instead.
  static IWeaponHolder* FindPlayerHolder();
  // Puts a stand-in (not owned) in the player's place; null gives the level's own holder back.
  static void SetStandIn(IWeaponHolder* holder);
};

}  // namespace game
