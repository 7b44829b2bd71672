/*
 * Resolves a soldier's bullet or blow. Shoot walks the hits along a ray, passing over the shooter,
 * friends and the dead, and gives the first remaining one the damage, through its hit location
 * where there is one; Strike hurts a given target without any ray. Neither changes the component,
 * so timing and bursts are left to the caller.
 */
#include "kit/npc/NpcAttack.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/res/FieldReader.h"
#include "kit/npc/CharacterDamage.h"
#include "kit/npc/LocationDamage.h"
#include "kit/npc/NpcAI.h"
#include "kit/props/PropDamage.h"
#include "kit/shooter/PlayerController.h"

namespace kit {
namespace {

bool InTree(const engine::GameObject* obj, const engine::GameObject* root) {
  return obj == root || obj->transform()->IsChildOf(root->transform());
}

// The soldier behind a collider: through its hit location or its own damage part.
CharacterDamage* SoldierOf(engine::GameObject* obj, LocationDamage** location) {
  *location = obj->GetComponent<LocationDamage>();
  if (*location) return (*location)->character();
  return obj->GetComponentInParent<CharacterDamage>();
}

// A soldier without an AI counts as faction 0, so shooters of faction 1 or 3 do hit it.
int FactionOf(const CharacterDamage* cd) {
  const NpcAI* ai = cd->gameObject()->GetComponent<NpcAI>();
  return ai ? ai->factionNum : 0;
}

}  // namespace

ShotResult NpcAttack::Shoot(const glm::vec3& origin, const glm::vec3& dir, int faction) const {
  ShotResult out;
  const float len = glm::length(dir);
  if (!(len > 1e-6f)) return out;
  const glm::vec3 d = dir / len;
  // The loop takes the hits as they come, so it counts on their running from near to far; out of
  // order, a bullet could strike something behind a wall.
  const auto hits = engine::Physics::Instance().RaycastAll(
      origin, d, range, engine::kDefaultRaycastLayers, engine::QueryTriggerInteraction::Ignore);
  for (const auto& h : hits) {
    engine::GameObject* obj = h.gameObject;
    if (!obj || InTree(obj, gameObject())) continue;
    if (auto* player = obj->GetComponentInParent<PlayerController>()) {
      if (faction == 1) continue;  // the player is on our side
      player->ApplyDamage(damage, gameObject(), false);
      out.struckCharacter = true;
    } else {
      LocationDamage* location = nullptr;
      if (CharacterDamage* cd = SoldierOf(obj, &location)) {
        if (cd->dead() || FactionOf(cd) == faction) continue;
        if (location)
          location->ApplyDamage(damage, d, origin, gameObject(), false, false);
        else
          cd->ApplyDamage(damage, d, origin, gameObject(), false, false);
        out.struckCharacter = true;
      } else {
        DamageProp(obj, damage);
      }
    }
    if (h.rigidbody && !h.rigidbody->isKinematic)
      h.rigidbody->AddForceAtPosition(d * force, h.point, engine::ForceMode::Impulse);
    out.hit = true;
    out.point = h.point;
    out.normal = h.normal;
    out.collider = h.collider;
    return out;
  }
  // A miss still gets an end point, at full range, so the caller can draw the shot; hit stays
  // false.
  out.point = origin + d * range;
  return out;
}

bool NpcAttack::Strike(engine::GameObject* target, const glm::vec3& from) const {
  if (!target) return false;
  if (auto* player = target->GetComponentInParent<PlayerController>()) {
    player->ApplyDamage(damage, gameObject(), true);
    return true;
  }
  LocationDamage* location = nullptr;
  CharacterDamage* cd = SoldierOf(target, &location);
  if (!cd || cd->dead()) return false;
  glm::vec3 dir = cd->transform()->position() - from;
  dir.y = 0.0f;
  // Standing on the same spot leaves the direction zero, since normalising it would divide by
  // zero. The damage then goes straight to the soldier, with no location multiplier.
  if (glm::length(dir) > 1e-5f) dir = glm::normalize(dir);
  cd->ApplyDamage(damage, dir, from, gameObject(), false, false);
  return true;
}

void NpcAttack::Read(engine::FieldReader& r) {
  NF_FIELDS(r, damage, fireRate, burst, inaccuracy, melee, fireSound, range, force);
}

}  // namespace kit
