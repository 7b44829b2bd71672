/*
 * Flies a pooled shell and turns its strike into damage, an explosion and a return to the pool.
 * OnEnable resets the state for a new flight; Update then probes ahead and hands a usable hit to
 * HitTarget through arrowRayHit. HitTarget deals damage by the struck object's layer, sets hit,
 * which ends the probing for this flight, and schedules the return. _flight counts activations, so
 * a delayed return can tell whether the shell has been launched again since.
 */
#include "game/mission/M79BulletObject.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/res/FieldReader.h"
#include "engine/scene3d/Camera.h"
#include "game/mission/MaskField.h"
#include "kit/npc/CharacterDamage.h"
#include "kit/npc/LocationDamage.h"
#include "kit/npc/NpcAI.h"
#include "kit/props/Props.h"
#include "kit/shooter/CameraControl.h"
#include "kit/shooter/ObjectPool.h"
#include "kit/shooter/PlayerController.h"
#include "kit/shooter/ShooterLayers.h"
#include "kit/shooter/WeaponEffects.h"

namespace game {
namespace {
constexpr float kProbeRadius = 0.5f;

// True when the object or a parent has an enabled NpcAI; a soldier whose AI is off or missing
// takes no direct damage from the shell.
bool AiEnabled(engine::GameObject* soldier) {
  auto* ai = soldier ? soldier->GetComponentInParent<kit::NpcAI>() : nullptr;
  return ai && ai->enabled();
}
}  // namespace

void M79BulletObject::Read(engine::FieldReader& r) {
  NF_FIELDS(r, damage, hitCheckDist);
  mission::ReadMask(r, "rayMask", rayMask);
  NF_FIELDS(r, waitDuration, objectPoolIndex);
}

void M79BulletObject::Awake() {
  _body = gameObject()->GetComponent<engine::Rigidbody>();
  _explosive = gameObject()->GetComponent<kit::ExplosiveObject>();
}

kit::PlayerController* M79BulletObject::Player() {
  if (!_player)
    if (auto* cam = kit::CameraControl::Main()) _player = cam->player();
  return _player.get();
}

void M79BulletObject::OnEnable() {
  // Shells are reused, so the traces of the last strike are cleared here. The new number makes a
  // return still pending from an earlier flight do nothing.
  ++_flight;
  hit = false;
  hitCol.reset();
  hitTime = engine::Time::time();
  if (auto* pool = kit::ObjectPool::Instance())
    if (auto* holder = pool->holder()) transform()->SetParent(holder, true);
  // The shell itself flies unseen; only its effects show.
  transform()->localScale = glm::vec3(0.0f);
}

// Rejects what must not stop the shell: an empty hit, the player's own capsule, and shells, this
// one included, since the probe starts inside it.
bool M79BulletObject::Ignored(const engine::RaycastHit& h) {
  if (!h.collider || !h.gameObject) return true;
  if (auto* player = Player()) {
    auto* capsule = player->capsule();
    if (capsule && static_cast<engine::Collider*>(capsule) == h.collider) return true;
  }
  return h.gameObject->GetComponentInParent<M79BulletObject>() != nullptr;
}

void M79BulletObject::Update() {
  if (hit) return;
  // With hitCheckDist at 0.4 the probe reaches 1.6 ahead. It collects all hits because the first
  // may be one to ignore, and a single-hit cast would hide the target behind it.
  auto hits = engine::Physics::Instance().SphereCastAll(
      transform()->position(), kProbeRadius, transform()->forward(), 4.0f * hitCheckDist, rayMask,
      engine::QueryTriggerInteraction::Ignore);
  for (const auto& h : hits) {
    if (Ignored(h)) continue;
    arrowRayHit = h;
    HitTarget();
    if (hit) return;
  }
  // Turning the shell along its velocity keeps the next probe, which follows forward, on the curve
  // of the flight. Near standstill there is no usable direction, so the last rotation stays.
  if (_body) {
    const glm::vec3 v = _body->velocity();
    const float speed = glm::length(v);
    if (speed > 0.01f) {
      const glm::vec3 dir = v / speed;
      // The look rotation needs an up vector that is not parallel to the direction, so
      // near-vertical flight takes z instead of y.
      const glm::vec3 up = std::abs(dir.y) > 0.999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
      transform()->SetRotation(glm::quatLookAtLH(dir, up));
    }
  }
}

void M79BulletObject::HitTarget() {
  if (hit) return;
  const engine::RaycastHit h = arrowRayHit;
  if (Ignored(h)) return;
  hitCol = h.collider;
  transform()->SetPosition(h.point);
  auto* obj = h.gameObject;
  auto* player = Player();
  auto marker = [player] {
    if (player) player->UpdateHitMarker();
  };
  const glm::vec3 dir = transform()->forward();
  const glm::vec3 from =
      engine::Camera::main() ? engine::Camera::main()->transform()->position() : h.point;
  // The layer decides who takes direct damage; on a layer not listed here the shell still goes
  // off, without it.
  switch (obj->layer()) {
    // Enemies' hit colliders sit on their own layer here; they take the shell like soldiers.
    case kit::kLayerSoldier:
    case kit::kLayerEnemyHit: {
      auto* dmg = obj->GetComponent<kit::CharacterDamage>();
      if (dmg && AiEnabled(obj)) {
        dmg->ApplyDamage(damage, dir, from, gameObject(), true, false);
        marker();
      }
      auto* loc = obj->GetComponent<kit::LocationDamage>();
      auto* owner = loc ? loc->character() : nullptr;
      if (loc && owner && AiEnabled(owner->gameObject())) {
        loc->ApplyDamage(damage, dir, from, gameObject(), true, false);
        marker();
      }
      // Moves the shell to 0.15 from the collider's center, towards the point of impact: center
      // (0, 1, 0) and impact (0, 1, 0.5) give (0, 1, 0.15). An impact at the center itself has no
      // direction to normalize, so the center is used.
      const glm::vec3 center = h.collider->bounds().center;
      const glm::vec3 off = h.point - center;
      const float len = glm::length(off);
      transform()->SetPosition(len > 1e-6f ? center + off / len * 0.15f : center);
      break;
    }
    case engine::kLayerTransparentFX:
      if (auto* b = obj->GetComponent<kit::BreakableObject>()) {
        b->ApplyDamage(damage);
        marker();
      }
      break;
    case engine::kLayerDefault:
      if (auto* f = obj->GetComponent<kit::FallingFruit>()) {
        f->ApplyDamage(damage);
        marker();
      } else if (auto* b = obj->GetComponent<kit::BreakableObject>()) {
        b->ApplyDamage(damage);
        marker();
      } else if (auto* e = obj->GetComponent<kit::ExplosiveObject>()) {
        e->ApplyDamage(damage);
        marker();
      } else if (auto* m = obj->GetComponent<kit::MineExplosion>()) {
        m->ApplyDamage(damage);
        marker();
      }
      break;
    default:
      break;
  }
  hitTime = engine::Time::time();
  hit = true;
  // The return is kept by the pool: the explosive may hide this object as it goes off.
  ReturnToPool();
  // One more than the hit points uses them up whatever their number: 100 left means 101 damage.
  if (auto* ex = _explosive.get()) ex->ApplyDamage(ex->hitPoints + 1.0f);
  if (auto* cam = kit::CameraControl::Main())
    if (auto* fx = cam->weaponEffects())
      fx->ImpactEffects(h.collider, h.point, false, true, h.normal);
}

void M79BulletObject::ReturnToPool() {
  auto* pool = kit::ObjectPool::Instance();
  if (!pool) return;
  // The shell or the pool may be gone when the delay ends, so the callback holds references it can
  // test instead of raw pointers.
  engine::Ref<M79BulletObject> self(this);
  engine::Ref<kit::ObjectPool> poolRef(pool);
  const std::uint64_t flight = _flight;
  const int slot = objectPoolIndex;
  pool->Invoke(
      [self, poolRef, flight, slot] {
        auto* shell = self.get();
        auto* p = poolRef.get();
        // If the shell came back early and was launched again, the numbers differ (3 captured, 4
        // now) and the new flight is left alone.
        if (!shell || !p || shell->_flight != flight) return;
        if (auto* holder = p->holder()) shell->transform()->SetParent(holder, true);
        p->RecycleObj(slot, shell->gameObject());
      },
      waitDuration);
}

}  // namespace game
