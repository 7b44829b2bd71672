#pragma once
// One gun (or the grenade) the holder can select: ammunition, fire rate, spread, damage with
// range fall-off, reload, zoom, aim assist, projectiles from the pool.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace kit {

class PlayerController;

enum class WeaponKind { Hitscan, Projectile, Grenade, Melee };

class WeaponBehavior : public engine::Component {
  NF_COMPONENT(WeaponBehavior)
 public:
  int weaponNumber = 0;  // the catalogue id of this gun
  WeaponKind kind = WeaponKind::Hitscan;
  int bulletsPerClip = 30;
  int bulletsLeft = 30;  // in the magazine
  int ammo = 90;         // reserve bullets
  int maxAmmo = 300;
  float fireRate = 0.1f;  // seconds between shots
  bool semiAuto = false;
  int projectileCount = 1;  // pellets per shot (shotguns)
  float spread = 1.0f;      // degrees, hip fire
  float zoomSpread = 0.2f;
  float damage = 20.0f;
  float range = 200.0f;
  float fallOffStart = 30.0f;  // beyond this the damage falls linearly to half at range
  float reloadTime = 1.8f;
  float force = 2.0f;     // push on struck bodies
  bool showAmmo = true;   // the HUD shows magazine / reserve
  bool aimAssist = true;  // the crosshair may turn the camera towards enemies
  bool canZoom = true;
  bool scoped = false;  // zoomed: a scope overlay and no movement
  float zoomFov = 40.0f;
  // Projectile guns take a shell from the object pool at this slot.
  int projectilePoolIndex = 18;
  float projectileForce = 25.0f;
  // Grenades: throw strength and the fuse of the thrown grenade.
  float throwForce = 14.0f;
  float fuse = 2.5f;
  // The thrown grenade's template (a Rigidbody and an ExplosiveObject).
  std::string grenadeTemplate;
  std::string displayName;  // also the object's name ("Frag Grenade" for the grenade)
  std::string fireSound, reloadSound, emptySound;

  bool reloading() const { return _reloading; }
  double lastShotTime() const { return _lastShot; }  // game time; the view model recoils
  bool haveWeapon() const { return true; }
  // Fires if ready (magazine not empty, rate allows); returns whether a shot left.
  bool Fire();
  void Reload();
  void CancelReload();
  // The damage of a hit this far away.
  float DamageAt(float distance) const;
  // The player carrying this gun, if any.
  PlayerController* owner() const;
  void Read(engine::FieldReader& r) override;
  void Update() override;

 private:
  struct Aim {
    glm::vec3 origin, forward, right, up, muzzle;
    glm::quat rotation;
  };
  Aim TakeAim() const;
  void FireBullets(const Aim& aim, bool melee);
  void FireProjectile(const Aim& aim);
  bool ThrowGrenade(const Aim& aim);
  void AlertListeners(const glm::vec3& from) const;
  double _lastShot = -1e9;
  bool _reloading = false;
  double _reloadEnd = 0.0;
};

}  // namespace kit
