/*
 * Forwards the shop's weapon requests to the shooter kit, looking the holder up anew on each call
 * instead of storing it.
 */
#include "game/menus/PlayerWeaponHolder.h"

#include "kit/shooter/CameraControl.h"
#include "kit/shooter/WeaponHolder.h"

namespace game {

kit::WeaponHolder* PlayerWeaponHolder::Holder() {
  auto* cam = kit::CameraControl::Main();
  return cam ? cam->weaponHolder() : nullptr;
}

void PlayerWeaponHolder::RefreshOwnedWeapons() {
  // Without a main camera or holder the request is silently dropped.
  if (auto* h = Holder()) h->RefreshOwnedGuns();
}

void PlayerWeaponHolder::SelectWeapon(int weaponId) {
  if (auto* h = Holder()) h->SelectWeapon(weaponId);
}

void PlayerWeaponHolder::SetWeaponUsable(int weaponId, bool usable) {
  if (auto* h = Holder()) h->SetUsable(weaponId, usable);
}

}  // namespace game
