#pragma once
// The shooter kit's weapon holder of the loaded level as the shop and its panels use it;
// Install points IWeaponHolder's lookup at it (nothing is found outside a level).
#include "game/menus/IWeaponHolder.h"

namespace kit {
class WeaponHolder;
}

namespace game {

class PlayerWeaponHolder : public IWeaponHolder {
 public:
  static void Install();

  void RefreshOwnedWeapons() override;
  void SelectWeapon(int weaponId) override;
  // The kit counts the usable guns whenever it switches: nothing to keep.
  void RecountWeapons() override {}
  void SetWeaponUsable(int weaponId, bool usable) override;

 private:
  static kit::WeaponHolder* Holder();
};

}  // namespace game
