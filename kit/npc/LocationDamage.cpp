/*
 * Forwards a hit on one collider to the soldier's CharacterDamage, scaled by that collider's
 * multiplier, then checks whether this very hit was the kill and reports a headshot if so.
 */
#include "kit/npc/LocationDamage.h"

#include "engine/core/GameObject.h"
#include "engine/res/FieldReader.h"
#include "kit/npc/CharacterDamage.h"
#include "kit/npc/CombatFx.h"
#include "kit/npc/NpcAI.h"
#include "kit/shooter/KitSound.h"
#include "kit/shooter/ShooterHost.h"

namespace kit {

CharacterDamage* LocationDamage::character() const {
  if (CharacterDamage* cd = damagePart.get()) return cd;
  return gameObject() ? gameObject()->GetComponentInParent<CharacterDamage>() : nullptr;
}

void LocationDamage::ApplyDamage(float damage, const glm::vec3& attackDir,
                                 const glm::vec3& attackerPos, engine::GameObject* attacker,
                                 bool isPlayer, bool isExplosion) {
  CharacterDamage* cd = character();
  if (!cd || cd->dead()) return;
  cd->ApplyDamage(damage * damageMultiplier, attackDir, attackerPos, attacker, isPlayer,
                  isExplosion);
  // The soldier was alive before the call above, so dead here means this hit killed it. Only a
  // direct hit by the player counts, not a blast, and the flag holds it to one report until
  // OnEnable.
  if (!cd->dead() || !isPlayer || isExplosion || headShotSound.empty() || _headShotReported) return;
  const NpcAI* ai = cd->gameObject()->GetComponent<NpcAI>();
  if (ai && ai->factionNum == 1) return;  // only enemies count
  _headShotReported = true;
  ShooterHost::Get().HeadShot();
  KitSound::Play(headShotSound, transform()->position());
}

void LocationDamage::Read(engine::FieldReader& r) {
  NF_FIELDS(r, damageMultiplier, headShotSound, damagePart);
}

void LocationDamage::OnEnable() { _headShotReported = false; }

}  // namespace kit
