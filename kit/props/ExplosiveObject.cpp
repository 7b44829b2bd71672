/*
 * Runs a one-way sequence of damage, fuse and explosion, guarded by two flags that enabling the
 * object resets. The starting hit points are saved just before the first change, which lets a
 * hidden shell be reused.
 */
#include "kit/props/ExplosiveObject.h"

#include "engine/core/GameObject.h"
#include "engine/res/FieldReader.h"
#include "kit/npc/CombatFx.h"
#include "kit/props/Blast.h"
#include "kit/shooter/KitSound.h"

namespace kit {

void ExplosiveObject::RememberStart() {
  if (_started) return;
  _started = true;
  _startHitPoints = hitPoints;
}

void ExplosiveObject::OnEnable() {
  // A pooled shell comes back whole.
  if (_started) hitPoints = _startHitPoints;
  _exploded = false;
  _ignited = false;
}

void ExplosiveObject::ApplyDamage(float damage) {
  if (_exploded || _ignited) return;
  RememberStart();
  hitPoints -= damage;
  if (hitPoints <= 0.0f) Ignite();
}

void ExplosiveObject::Ignite() {
  if (_exploded || _ignited) return;
  RememberStart();
  _ignited = true;
  // With no delay the explosion finishes inside this call, and so inside the ApplyDamage that led
  // here.
  if (delay > 0.0f)
    Invoke([this] { Explode(); }, delay);
  else
    Explode();
}

void ExplosiveObject::Explode() {
  if (_exploded) return;
  // Set before the blast: two barrels in reach of each other would otherwise keep setting each
  // other off.
  _exploded = true;
  const glm::vec3 center = transform()->position();
  combatfx::Explosion(center, radius);
  KitSound::Play(explosionSound, center);
  ApplyBlast(center, explosionDamage, radius, blastForce, gameObject(), playerCaused);
  if (destroyOnExplode)
    engine::Destroy(gameObject());
  else
    gameObject()->SetActive(false);
}

void ExplosiveObject::Read(engine::FieldReader& r) {
  NF_FIELDS(r, hitPoints, explosionDamage, radius, blastForce, delay, explosionSound,
            destroyOnExplode, playerCaused);
}

}  // namespace kit
