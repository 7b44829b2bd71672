/*
 * Finds the damageable component an object belongs to and forwards damage to it. DamageProp casts
 * PropOf's answer back to its concrete type, so a new kind of prop must be added to both.
 */
#include "kit/props/PropDamage.h"

#include "engine/core/GameObject.h"
#include "kit/props/BreakableObject.h"
#include "kit/props/ExplosiveObject.h"
#include "kit/props/FallingFruit.h"
#include "kit/props/MineExplosion.h"

namespace kit {

engine::Component* PropOf(engine::GameObject* obj) {
  if (!obj) return nullptr;
  // Kind beats nearness: a breakable on a parent is chosen before an explosive on the object
  // itself.
  if (auto* b = obj->GetComponentInParent<BreakableObject>()) return b;
  if (auto* f = obj->GetComponentInParent<FallingFruit>()) return f;
  if (auto* e = obj->GetComponentInParent<ExplosiveObject>()) return e;
  if (auto* m = obj->GetComponentInParent<MineExplosion>()) return m;
  return nullptr;
}

bool DamageProp(engine::GameObject* obj, float damage) {
  engine::Component* prop = PropOf(obj);
  if (auto* b = dynamic_cast<BreakableObject*>(prop))
    b->ApplyDamage(damage);
  else if (auto* f = dynamic_cast<FallingFruit*>(prop))
    f->ApplyDamage(damage);
  else if (auto* e = dynamic_cast<ExplosiveObject*>(prop))
    e->ApplyDamage(damage);
  else if (auto* m = dynamic_cast<MineExplosion*>(prop))
    m->Detonate();
  return prop != nullptr;
}

}  // namespace kit
