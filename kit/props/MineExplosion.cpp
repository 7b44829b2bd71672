/*
 * Waits for a trigger contact or damage, then spends itself in one blast and destroys its object;
 * both routes meet in Detonate, whose flag makes later calls do nothing.
 */
#include "kit/props/MineExplosion.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/res/FieldReader.h"
#include "kit/npc/CombatFx.h"
#include "kit/npc/NpcAI.h"
#include "kit/props/Blast.h"
#include "kit/shooter/KitSound.h"
#include "kit/shooter/PlayerController.h"

namespace kit {

void MineExplosion::Detonate() {
  if (_done) return;
  // Must precede ApplyBlast, since a neighbouring mine caught in it detonates at once and can
  // strike back at this one.
  _done = true;
  const glm::vec3 center = transform()->position();
  combatfx::Explosion(center, radius);
  KitSound::Play(explosionSound, center);
  ApplyBlast(center, explosionDamage, radius, blastForce, gameObject(), false);
  engine::Destroy(gameObject());
}

void MineExplosion::OnTriggerEnter(const engine::TriggerInfo& t) {
  if (_done || !t.other) return;
  if (t.other->GetComponentInParent<PlayerController>()) {
    Detonate();
    return;
  }
  const NpcAI* ai = t.other->GetComponentInParent<NpcAI>();
  if (ai && ai->IsAlive() && !ai->air) Detonate();  // air units fly over
}

void MineExplosion::Read(engine::FieldReader& r) {
  NF_FIELDS(r, explosionDamage, radius, blastForce, explosionSound);
}

}  // namespace kit
