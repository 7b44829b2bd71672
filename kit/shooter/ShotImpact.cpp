/*
 * Applies one hit to whatever the ray struck, trying a hit location, then a character, then a
 * prop, and pushes the body separately.
 */
#include "kit/shooter/ShotImpact.h"

#include "engine/core/GameObject.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "kit/npc/CharacterDamage.h"
#include "kit/npc/LocationDamage.h"
#include "kit/props/Props.h"

namespace kit {

bool ShotImpact::Strike(const engine::RaycastHit& hit) const {
  engine::GameObject* g = hit.gameObject;
  if (!g) return false;
  bool struck = false;
  // A location on the struck object itself goes first; otherwise the character's damage part above
  // it would take the hit without the location having its say.
  if (auto* location = g->GetComponent<LocationDamage>()) {
    location->ApplyDamage(damage, direction, origin, attacker, byPlayer, false);
    struck = true;
  } else if (auto* character = g->GetComponentInParent<CharacterDamage>()) {
    character->ApplyDamage(damage, direction, origin, attacker, byPlayer, false);
    struck = true;
  } else {
    struck = DamageProp(g, damage);
  }
  // The push does not depend on damage, so a loose body can move while Strike returns false.
  if (auto* body = hit.rigidbody; body && !body->isKinematic && body->isActiveAndEnabled())
    body->AddForceAtPosition(direction * force, hit.point, engine::ForceMode::Impulse);
  return struck;
}

}  // namespace kit
