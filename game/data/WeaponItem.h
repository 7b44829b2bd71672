#pragma once
// One entry of the shop's catalogue: a gun, or a pack of grenades or medical kits.
#include <string>
#include <string_view>

namespace game {

// What the shooter kit needs to fire the gun.
struct WeaponStats {
  float damage = 20.0f;   // per shot, before hit-zone multipliers
  float fireRate = 5.0f;  // shots per second
  int magazine = 30;
  int reserve = 90;     // rounds carried besides the magazine
  float range = 60.0f;  // metres
  float spread = 2.0f;  // cone half-angle in degrees, hip fire
  bool scoped = false;
};

struct WeaponItem {
  int id = 0;
  std::string displayName;
  bool owned = false;
  bool isCanTryWeapon = false;  // can be lent for one level before buying
  int price = 100;
  bool isGun = true;
  bool isGrenade = false;
  bool isHealth = false;
  int grenadeBeSoldNum_Money = 10;  // items in one pack
  int bulletNum = 0;                // rounds shown in the shop
  int stability = 1;                // shop ratings, 1..10
  int power = 1;
  std::string whiteGunSprite;  // picture paths under the resources folder
  std::string shopGunSprite;
  // "Pistol", "SMG", "AssaultRifle", "Shotgun", "Sniper", "MachineGun", "GrenadeLauncher";
  // "" for packs.
  std::string gunKind;
  WeaponStats stats;
};

// One of the gun kinds above (the empty pack kind excluded).
bool IsKnownGunKind(std::string_view kind);

}  // namespace game
