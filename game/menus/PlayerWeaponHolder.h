#pragma once
// The shooter kit's weapon holder of the loaded level as the shop and its panels use it
// (IWeaponHolder::FindPlayerHolder hands it out; nothing is found outside a level).
#include "game/menus/IWeaponHolder.h"

namespace kit {
class WeaponHolder;
}

namespace game {

class PlayerWeaponHolder : public IWeaponHolder {
 public:
  // The kit's holder of the main camera, or null.
  static kit::WeaponHolder* Holder();

  void RefreshOwnedWeapons() override;
  void SelectWeapon(int weaponId) override;
  // The kit counts the usable guns whenever it switches: nothing to keep.
  void RecountWeapons() override {}
  void SetWeaponUsable(int weaponId, bool usable) override;
};

}  // namespace game
