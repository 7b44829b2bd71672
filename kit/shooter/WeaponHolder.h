#pragma once
// The player's guns by catalogue number, which of them may be used, and the one in hand.
#include <set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace kit {

class WeaponBehavior;

class WeaponHolder : public engine::Component {
  NF_COMPONENT(WeaponHolder)
 public:
  struct Slot {
    engine::Ref<engine::GameObject> obj;  // carries a WeaponBehavior
    bool have = false;                    // usable now
  };
  std::vector<Slot> weaponOrder;  // index = weapon number
  int currentWeapon = 0;
  int firstWeapon = 0;     // selected when the level starts
  int grenadeWeapon = -1;  // number of the grenade in weaponOrder, -1 none
  // Grenade pull: the grenade was taken out and is held, waiting to be thrown.
  bool pullGrenadeState = false;
  float grenadeThrowDelay = 0.4f;  // a held grenade leaves after this long

  WeaponBehavior* CurrentWeaponBehavior() const;
  WeaponBehavior* Get(int number) const;
  bool Exists(int number) const;
  bool IsUsable(int number) const;
  void SetUsable(int number, bool usable);
  // Makes `number` current and shows it; false when it does not exist or is not usable.
  bool SelectWeapon(int number);
  // The next (+1) or previous (-1) usable gun after the current one, grenade left out.
  bool SelectNext(int direction);
  // The starting gun `firstWeapon`, else the first usable one; false when none is.
  bool SelectStartingWeapon();
  // Re-reads what may be used (the game's host) and keeps the current gun if still usable.
  void RefreshOwnedGuns();
  int UsableCount() const;
  // Cancels a grenade that is being pulled and goes back to the previous gun.
  void ResetGrenadeState();
  // The grenade request of this frame (the player's grenadeHold). Pulls the grenade, throws it
  // on release or after grenadeThrowDelay. Returns true once the request is over (thrown, or
  // refused for want of a grenade), so the caller clears it.
  bool UpdateGrenade(bool hold);
  void Read(engine::FieldReader& r) override;
  void Awake() override;
  void Start() override;

 private:
  bool Show(int number);
  void FindGrenade();
  bool GrenadeAvailable() const;
  void ThrowGrenade();
  int _beforeGrenade = -1;
  double _pullStart = 0.0;
  bool _refreshing = false;
  std::set<int> _granted;  // made usable during the level (pickups, offers)
};

}  // namespace kit
