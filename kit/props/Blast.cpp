/*
 * Turns one sphere query into damage and pushes. The first pass works out each collider's amount
 * and gathers two lists: victims, merged per target, and struck colliders, kept individually.
 * Damage is then dealt from the first list, and bodies are pushed from the second. Both lists are
 * local to the call, so a blast set off by this one's damage works on its own.
 */
#include "kit/props/Blast.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "kit/npc/CharacterDamage.h"
#include "kit/npc/LocationDamage.h"
#include "kit/props/PropDamage.h"
#include "kit/shooter/PlayerController.h"
#include "kit/shooter/ShooterLayers.h"

namespace kit {
namespace {

enum class VictimKind { Player, Soldier, Prop };

struct Victim {
  // Decides which type `who` is cast back to in ApplyBlast, so the two must be filled in as a
  // matching pair.
  VictimKind kind;
  engine::Object* who;  // the player, the soldier's damage part or the prop
  engine::GameObject* obj;
  float amount;
};

bool InTree(const engine::GameObject* obj, const engine::GameObject* root) {
  return obj == root || obj->transform()->IsChildOf(root->transform());
}

void Note(std::vector<Victim>& list, VictimKind kind, engine::Object* who, engine::GameObject* obj,
          float amount) {
  // Several colliders of one target: the nearest decides, and it is hurt once.
  for (auto& v : list)
    if (v.who == who) {
      // Only the amount is raised; `obj` stays that of the first collider found.
      v.amount = std::max(v.amount, amount);
      return;
    }
  list.push_back({kind, who, obj, amount});
}

}  // namespace

float BlastDamageAt(float damage, float radius, float distance) {
  // Written as a negation so that a NaN radius is refused as well as zero and negative ones.
  if (!(radius > 0.0f)) return 0.0f;
  // Linear: 200 damage with radius 7 gives 100 at distance 3.5. The clamp keeps distances beyond
  // the radius from giving negative damage.
  return damage * std::clamp(1.0f - distance / radius, 0.0f, 1.0f);
}

void ApplyBlast(const glm::vec3& center, float damage, float radius, float force,
                engine::GameObject* source, bool playerCaused) {
  if (!(radius > 0.0f)) return;
  const auto colliders = engine::Physics::Instance().OverlapSphere(
      center, radius, engine::kAllLayers, engine::QueryTriggerInteraction::Ignore);
  // Nobody is hurt until the scan is over, because damage to an explosive without delay runs
  // another ApplyBlast before returning.
  std::vector<Victim> victims;
  std::vector<std::pair<engine::Collider*, float>> struck;
  for (engine::Collider* col : colliders) {
    engine::GameObject* obj = col->gameObject();
    if (!obj || (source && InTree(obj, source))) continue;
    const float amount =
        BlastDamageAt(damage, radius, glm::distance(center, col->transform()->position()));
    // Dropped before both lists, so the push is skipped too: 200 damage with radius 7 fades out
    // just past distance 6.96.
    if (amount < 1.0f) continue;
    struck.emplace_back(col, amount);
    switch (obj->layer()) {
      case kLayerPlayer:
        if (auto* p = obj->GetComponentInParent<PlayerController>())
          Note(victims, VictimKind::Player, p, obj, amount);
        break;
      case kLayerSoldier:
      case kLayerEnemyHit: {
        auto* location = obj->GetComponent<LocationDamage>();
        // A body part names its character directly; a collider without one looks for it up the
        // hierarchy.
        CharacterDamage* cd =
            location ? location->character() : obj->GetComponentInParent<CharacterDamage>();
        if (cd) Note(victims, VictimKind::Soldier, cd, obj, amount);
        break;
      }
      case engine::kLayerDefault:
      case engine::kLayerTransparentFX:
        if (engine::Component* prop = PropOf(obj))
          Note(victims, VictimKind::Prop, prop, obj, amount);
        break;
      default:
        break;
    }
  }
  for (const Victim& v : victims) {
    switch (v.kind) {
      case VictimKind::Player:
        static_cast<PlayerController*>(v.who)->ApplyDamage(v.amount, nullptr, false);
        break;
      case VictimKind::Soldier:
        static_cast<CharacterDamage*>(v.who)->ApplyDamage(v.amount, glm::vec3(0.0f), center, source,
                                                          playerCaused, true);
        break;
      case VictimKind::Prop:
        DamageProp(v.obj, v.amount);
        break;
    }
  }
  // Pushed after the damage, so fruit knocked loose by this blast flies too.
  std::vector<engine::Rigidbody*> pushed;
  for (auto& [col, amount] : struck) {
    engine::Rigidbody* rb = col->attachedRigidbody();
    // A body with several struck colliders is pushed once, or its impulse would grow with the
    // number of colliders.
    if (!rb || rb->isKinematic || std::find(pushed.begin(), pushed.end(), rb) != pushed.end())
      continue;
    pushed.push_back(rb);
    // An impulse is divided by mass, so multiplying by mass first gives light and heavy bodies the
    // same change of speed.
    rb->AddExplosionForce(force * rb->mass, center, radius, kBlastLift, engine::ForceMode::Impulse);
  }
}

}  // namespace kit
