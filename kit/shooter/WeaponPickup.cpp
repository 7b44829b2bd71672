/*
 * Turns a player's contact with a trigger into one of two effects: an offer handed to the host, or
 * a gun made usable with ammunition added. Both paths then set _used, play the sound and, if
 * asked, destroy the object. A dead player, or one without that gun number, leaves the pickup
 * unused for a later contact.
 */
#include "kit/shooter/WeaponPickup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/TriggerInfo.h"
#include "engine/res/FieldReader.h"
#include "kit/shooter/KitSound.h"
#include "kit/shooter/PlayerController.h"
#include "kit/shooter/ShooterHost.h"
#include "kit/shooter/WeaponBehavior.h"
#include "kit/shooter/WeaponHolder.h"

namespace kit {

void WeaponPickup::Read(engine::FieldReader& r) {
  NF_FIELDS(r, weaponNumber, ammoAmount, offer, itemName, pickupSound, removeOnUse);
  if (ammoAmount < 0) ammoAmount = 0;
}

void WeaponPickup::OnTriggerEnter(const engine::TriggerInfo& t) {
  if (_used || !t.other) return;
  PlayerController* player = t.other->GetComponentInParent<PlayerController>();
  if (!player || player->dead) return;
  if (offer) {
    ShooterHost::Get().OfferPickup(itemName, gameObject());
  } else if (WeaponHolder* holder = player->weaponHolder();
             holder && holder->Exists(weaponNumber)) {
    // Asked before SetUsable, which would hide that the gun is new.
    const bool isNew = !holder->IsUsable(weaponNumber);
    holder->SetUsable(weaponNumber, true);
    WeaponBehavior* gun = holder->Get(weaponNumber);
    // A gun already above maxAmmo loses nothing: with maxAmmo 100, 80 + 60 gives 100, while 120 +
    // 60 stays 120.
    gun->ammo = std::min(gun->ammo + ammoAmount, std::max(gun->maxAmmo, gun->ammo));
    if (isNew && !holder->pullGrenadeState) holder->SelectWeapon(weaponNumber);
  } else {
    engine::Log::Warning("WeaponPickup: the player has no gun number " +
                         std::to_string(weaponNumber));
    return;  // stays for whatever does carry it
  }
  _used = true;
  KitSound::Play(pickupSound, transform()->position());
  if (removeOnUse) engine::Destroy(gameObject());
}

}  // namespace kit
