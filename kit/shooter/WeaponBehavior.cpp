/*
 * Runs one weapon from trigger to impact. Fire checks reload and fire rate, takes the aim once,
 * then branches by kind into rays that strike at once, a pooled shell, a thrown grenade or a
 * blade. Magazine and reserve are separate counts: Reload only starts a timer, and Update moves
 * the bullets when it ends. The player, the camera's effects and the grenade stock are looked up
 * at each use, so a gun without a player still fires.
 */
#include "kit/shooter/WeaponBehavior.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/res/ContentBuilder.h"
#include "engine/res/FieldReader.h"
#include "engine/res/Resources.h"
#include "kit/npc/NpcAI.h"
#include "kit/npc/NpcRegistry.h"
#include "kit/props/Props.h"
#include "kit/shooter/CameraControl.h"
#include "kit/shooter/KitSound.h"
#include "kit/shooter/ObjectPool.h"
#include "kit/shooter/PlayerController.h"
#include "kit/shooter/ShooterHost.h"
#include "kit/shooter/ShotImpact.h"
#include "kit/shooter/WeaponEffects.h"

namespace kit {
namespace {

// Time stamps add up frame by frame; a shot exactly one fire interval later must not be refused
// for a rounding error.
constexpr double kTimeSlack = 1e-6;

// A direction inside a cone of `degrees` around forward, spread evenly over its disc.
glm::vec3 Scatter(const glm::vec3& forward, const glm::vec3& right, const glm::vec3& up,
                  float degrees) {
  // The square root spreads hits evenly over the disc; without it they would bunch in the middle.
  // A random value of 0.25 gives half the radius, which encloses a quarter of the area. The angle
  // stops at 89 degrees because the tangent grows without limit towards 90.
  if (!(degrees > 0.0f)) return forward;
  const float r =
      std::tan(glm::radians(std::min(degrees, 89.0f))) * std::sqrt(engine::Random::Value());
  const float a = glm::two_pi<float>() * engine::Random::Value();
  return glm::normalize(forward + right * (r * std::cos(a)) + up * (r * std::sin(a)));
}

// Null when there is no main camera or it has no effects, so callers test the result before
// drawing.
WeaponEffects* Effects() {
  auto* cc = CameraControl::Main();
  return cc ? cc->weaponEffects() : nullptr;
}

}  // namespace

void WeaponBehavior::Read(engine::FieldReader& r) {
  NF_FIELDS(r, weaponNumber);
  int k = static_cast<int>(kind);
  // The kind may be given by name or number; anything outside 0 to 3 leaves the current kind in
  // place.
  if (r.GetNamed("kind", k, {{"Hitscan", 0}, {"Projectile", 1}, {"Grenade", 2}, {"Melee", 3}}) &&
      k >= 0 && k <= 3)
    kind = static_cast<WeaponKind>(k);
  NF_FIELDS(r, bulletsPerClip);
  if (!r.Get("bulletsLeft", bulletsLeft)) bulletsLeft = bulletsPerClip;  // starts full
  NF_FIELDS(r, ammo, maxAmmo, fireRate, semiAuto, projectileCount, spread, zoomSpread, damage,
            range, fallOffStart, reloadTime, force, showAmmo, aimAssist, canZoom, scoped, zoomFov,
            projectilePoolIndex, projectileForce, throwForce, fuse, grenadeTemplate, displayName,
            fireSound, reloadSound, emptySound);
  // Numbers that would stall or break the gun fall back to something playable.
  const auto fix = [&](bool bad, const char* field, auto& value, auto fallback) {
    if (!bad) return;
    engine::Log::Warning("WeaponBehavior " + displayName + ": '" + field +
                         "' out of range; using " + std::to_string(fallback));
    value = fallback;
  };
  // These repairs must come before the clamps at the end, which use bulletsPerClip and maxAmmo as
  // upper bounds. Tests on floats are negated so that NaN fails them too.
  fix(bulletsPerClip < 0, "bulletsPerClip", bulletsPerClip, 0);
  fix(ammo < 0, "ammo", ammo, 0);
  fix(maxAmmo < 0, "maxAmmo", maxAmmo, 0);
  fix(!(fireRate >= 0.0f), "fireRate", fireRate, 0.1f);
  fix(projectileCount < 1 || projectileCount > 64, "projectileCount", projectileCount, 1);
  fix(!(range > 0.0f), "range", range, 200.0f);
  fix(!(reloadTime >= 0.0f), "reloadTime", reloadTime, 1.8f);
  fix(!(zoomFov > 1.0f && zoomFov < 179.0f), "zoomFov", zoomFov, 40.0f);
  bulletsLeft = std::clamp(bulletsLeft, 0, bulletsPerClip);
  ammo = std::min(ammo, maxAmmo);
}

PlayerController* WeaponBehavior::owner() const {
  return gameObject()->GetComponentInParent<PlayerController>();
}

// With damage 20, fall-off start 30 and range 200, a hit at 115 is halfway, so it deals 15, and
// one at 200 deals 10. A range not beyond the fall-off start means full damage at any distance,
// which also avoids dividing by zero.
float WeaponBehavior::DamageAt(float distance) const {
  if (!(distance > fallOffStart) || range <= fallOffStart) return damage;
  const float t = std::clamp((distance - fallOffStart) / (range - fallOffStart), 0.0f, 1.0f);
  return damage * (1.0f - 0.5f * t);
}

void WeaponBehavior::Update() {
  if (!_reloading || engine::Time::time() + kTimeSlack < _reloadEnd) return;
  _reloading = false;
  // Takes what the magazine lacks, limited by the reserve: 12 of 30 left with 10 in reserve moves
  // 10, giving 22 and 0.
  const int moved = std::clamp(bulletsPerClip - bulletsLeft, 0, ammo);
  bulletsLeft += moved;
  ammo -= moved;
}

void WeaponBehavior::Reload() {
  // Grenades and blades do not use the magazine, so there is nothing to refill.
  if (_reloading || kind == WeaponKind::Grenade || kind == WeaponKind::Melee) return;
  if (bulletsLeft >= bulletsPerClip || ammo <= 0) return;
  _reloading = true;
  _reloadEnd = engine::Time::time() + reloadTime;
  KitSound::Play(reloadSound, transform()->position());
}

// Bullets move only when the reload completes, so dropping the flag undoes it at no cost.
// WeaponHolder does this to guns it puts away.
void WeaponBehavior::CancelReload() { _reloading = false; }

WeaponBehavior::Aim WeaponBehavior::TakeAim() const {
  // Shots leave from the eye: the player's camera, else the gun itself.
  const engine::Transform* eye = transform();
  if (PlayerController* p = owner())
    if (auto* cam = p->cameraObj.get()) eye = cam->transform();
  Aim a;
  a.origin = eye->position();
  a.forward = eye->forward();
  a.right = eye->right();
  a.up = eye->up();
  a.rotation = eye->rotation();
  // The muzzle is where flashes, tracers, shot sounds and shells start; bullet rays start at the
  // eye. A model without a "Muzzle" child gets a point ahead of the eye, a little right and down.
  engine::GameObject* muzzle = engine::FindDeepChild(gameObject(), "Muzzle");
  a.muzzle = muzzle ? muzzle->transform()->position()
                    : a.origin + a.forward * 0.6f + a.right * 0.15f - a.up * 0.12f;
  return a;
}

// True means a shot, throw or swing took place, even if it hit nothing. The last shot time starts
// far in the past, so the first shot is not held back by the fire rate.
bool WeaponBehavior::Fire() {
  if (!isActiveAndEnabled() || _reloading) return false;
  const double now = engine::Time::time();
  if (now - _lastShot + kTimeSlack < fireRate) return false;
  const Aim aim = TakeAim();
  switch (kind) {
    case WeaponKind::Grenade:
      // A failed throw leaves the time stamp alone, so it does not hold back the next attempt.
      if (!ThrowGrenade(aim)) return false;
      _lastShot = now;
      return true;
    case WeaponKind::Melee:
      // A swing costs no ammunition and returns before the fire sound, the muzzle flash and the
      // alert to NPCs.
      _lastShot = now;
      FireBullets(aim, true);
      return true;
    case WeaponKind::Hitscan:
    case WeaponKind::Projectile:
      break;
  }
  if (bulletsLeft <= 0) {
    _lastShot = now;  // the dry click keeps the fire rate too
    KitSound::Play(emptySound, aim.muzzle);
    // Pulling the trigger on an empty magazine starts the reload; with no reserve, Reload simply
    // returns.
    Reload();
    return false;
  }
  // One bullet pays for the whole shot, however many pellets projectileCount sends out.
  --bulletsLeft;
  _lastShot = now;
  if (kind == WeaponKind::Projectile)
    FireProjectile(aim);
  else
    FireBullets(aim, false);
  KitSound::Play(fireSound, aim.muzzle);
  AlertListeners(aim.origin);
  if (auto* fx = Effects()) fx->MuzzleFlash(aim.muzzle, aim.forward);
  return true;
}

void WeaponBehavior::FireBullets(const Aim& aim, bool melee) {
  PlayerController* player = owner();
  const bool zoomedIn = player && player->zoomed;
  const float cone = melee ? 0.0f : (zoomedIn ? zoomSpread : spread);
  ShotImpact shot;
  shot.origin = aim.origin;
  shot.force = force;
  // Without a player the gun itself is named as the attacker.
  shot.attacker = player ? player->gameObject() : gameObject();
  shot.byPlayer = player != nullptr;
  WeaponEffects* fx = Effects();
  const int pellets = melee ? 1 : projectileCount;
  for (int i = 0; i < pellets; ++i) {
    shot.direction = Scatter(aim.forward, aim.right, aim.up, cone);
    engine::RaycastHit hit;
    // Stays at full range on a miss, so the tracer still has an end point.
    glm::vec3 end = aim.origin + shot.direction * range;
    if (engine::Physics::Instance().Raycast(aim.origin, shot.direction, &hit, range, kShotMask,
                                            engine::QueryTriggerInteraction::Ignore)) {
      end = hit.point;
      // Damage is worked out for each pellet from its own distance, so 8 pellets at damage 20 can
      // deal up to 160 close up.
      shot.damage = DamageAt(hit.distance);
      if (shot.Strike(hit) && player) player->UpdateHitMarker();
      if (fx) fx->ImpactEffects(hit.collider, hit.point, false, melee, hit.normal);
    }
    if (fx && !melee) fx->Tracer(aim.muzzle, end);
  }
}

// The shell starts at the muzzle but flies along the eye's forward direction, so its path runs
// beside the line of sight. Spread is not applied.
void WeaponBehavior::FireProjectile(const Aim& aim) {
  ObjectPool* pool = ObjectPool::Instance();
  engine::GameObject* shell =
      pool ? pool->Spawn(projectilePoolIndex, aim.muzzle, aim.rotation) : nullptr;
  if (!shell) {
    engine::Log::Warning("WeaponBehavior " + displayName + ": no shell to fire (pool slot " +
                         std::to_string(projectilePoolIndex) + ")");
    return;
  }
  if (auto* body = shell->GetComponent<engine::Rigidbody>())
    body->SetVelocity(aim.forward * projectileForce);
}

bool WeaponBehavior::ThrowGrenade(const Aim& aim) {
  auto& host = ShooterHost::Get();
  const std::optional<int> stock = host.GrenadeCount();
  // No stock value means grenades are not counted: one is assumed here, and nothing is written
  // back below.
  const int count = stock.value_or(1);
  if (count <= 0) return false;
  engine::GameObject* g = grenadeTemplate.empty()
                              ? nullptr
                              : engine::Resources::Instantiate(grenadeTemplate, nullptr, false);
  if (!g) {
    engine::Log::Warning("WeaponBehavior " + displayName + ": no grenade template '" +
                         grenadeTemplate + "'");
    return false;
  }
  // Placed before it is activated, so whatever starts on activation finds the grenade already in
  // position.
  g->transform()->SetPosition(aim.origin + aim.forward * 0.7f);
  g->transform()->SetRotation(aim.rotation);
  g->SetActive(true);
  // At throw force 14 this is 14 forward and 2.8 up, which gives the throw its arc.
  if (auto* body = g->GetComponent<engine::Rigidbody>())
    body->SetVelocity(aim.forward * throwForce + aim.up * (throwForce * 0.2f));
  if (auto* charge = g->GetComponent<ExplosiveObject>()) {
    // Delay and blame are set first because the damage that follows, one more than its hit points,
    // starts the charge.
    charge->delay = fuse;
    charge->playerCaused = true;
    charge->ApplyDamage(charge->hitPoints + 1.0f);  // lights the fuse
  }
  // The stock drops only once a grenade exists, so a missing template costs nothing.
  if (stock) host.SetGrenadeCount(count - 1);
  KitSound::Play(fireSound, aim.origin);
  return true;
}

// Each NPC's own listenRange decides whether it hears the shot, by straight distance with no
// regard for walls.
void WeaponBehavior::AlertListeners(const glm::vec3& from) const {
  for (NpcAI* npc : NpcRegistry::Instance().Alive()) {
    if (!npc) continue;
    if (glm::distance(npc->transform()->position(), from) <= npc->listenRange) npc->Alert(from);
  }
}

}  // namespace kit
