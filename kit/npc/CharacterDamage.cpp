/*
 * Keeps a soldier's hit points and runs its death. ApplyDamage subtracts the damage, alerts the AI
 * and calls Die at zero; Die unregisters the soldier, stops its AI, starts the animation and
 * leaves the removal to BodyRemover.
 */
#include "kit/npc/CharacterDamage.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/res/FieldReader.h"
#include "kit/npc/BodyRemover.h"
#include "kit/npc/NpcAI.h"
#include "kit/npc/NpcRegistry.h"
#include "kit/shooter/ShooterHost.h"

namespace kit {
namespace {
// An exploding soldier lies this long before its blast.
constexpr float kExplodeAfter = 1.3f;
}  // namespace

// Both values grow together, so the damage already taken stays the same: 60 of 100 plus 50 becomes
// 110 of 150.
void CharacterDamage::AddHitPoints(float amount) {
  hitPoints += amount;
  initialHitPoints += amount;
}

void CharacterDamage::ApplyDamage(float damage, const glm::vec3& /*attackDir*/,
                                  const glm::vec3& attackerPos, engine::GameObject* attacker,
                                  bool isPlayer, bool isExplosion) {
  // Hits on a body are ignored, so one death is not counted twice.
  if (_dead) return;
  hitPoints -= damage;
  NpcAI* ai = gameObject()->GetComponent<NpcAI>();
  if (ai && ai->IsAlive()) ai->Alert(attacker ? attacker->transform()->position() : attackerPos);
  if (hitPoints <= 0.0f) Die(isPlayer, isExplosion);
}

void CharacterDamage::Die(bool /*isPlayer*/, bool /*isExplosion*/) {
  _dead = true;
  NpcAI* ai = gameObject()->GetComponent<NpcAI>();
  const bool exploding = ai && ai->exploding;
  if (ai) {
    NpcRegistry::Instance().Unregister(ai, true);
    // Deaths in faction 1 are not reported as enemy kills.
    if (ai->factionNum != 1) ShooterHost::Get().EnemyKilled();
    ai->OnDied();
    ai->SetEnabled(false);
  }
  if (auto* anim = gameObject()->GetComponentInChildren<engine::Animator>())
    anim->SetBool("Die", true);
  // For an exploding soldier the stay equals the blast delay of 1.3 seconds; the sinking that
  // follows, 1 second by default, keeps the object around for the blast.
  const float stay = exploding ? kExplodeAfter : bodyStayTime;
  if (auto* remover = gameObject()->GetComponent<BodyRemover>()) remover->StartRemove(stay);
  if (exploding) {
    Invoke(
        [this] {
          for (auto& c : gameObject()->Components())
            if (auto* blast = dynamic_cast<DeathExplosion*>(c.get())) {
              blast->PlayExplosion();
              return;
            }
        },
        kExplodeAfter);
  }
}

void CharacterDamage::Read(engine::FieldReader& r) {
  NF_FIELDS(r, hitPoints);
  // Read after hitPoints, which stands in when the content gives no initial value.
  if (!r.Get("initialHitPoints", initialHitPoints)) initialHitPoints = hitPoints;
  NF_FIELDS(r, bodyStayTime);
}

}  // namespace kit
