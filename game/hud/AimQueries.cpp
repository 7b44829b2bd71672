/*
 * Tells which hierarchy an object belongs to and whether the line to a target is clear; comparing
 * roots lets a hit on one limb count as the whole soldier.
 */
#include "game/hud/AimQueries.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

namespace game::aim {

engine::GameObject* RootOf(engine::GameObject* obj) {
  if (!obj) return nullptr;
  engine::Transform* t = obj->transform();
  while (t->parent()) t = t->parent();
  return t->gameObject();
}

bool SightBlocked(const glm::vec3& from, engine::GameObject* target, engine::LayerMask mask,
                  engine::GameObject* self) {
  const glm::vec3 to = target->transform()->position();
  const glm::vec3 d = to - from;
  const float length = glm::length(d);
  // Too short a line has no direction to normalise, so it counts as clear.
  if (!(length > 1e-4f)) return false;
  engine::GameObject* targetRoot = RootOf(target);
  engine::GameObject* selfRoot = RootOf(self);
  for (const auto& hit : engine::Physics::Instance().RaycastAll(
           from, d / length, length, mask, engine::QueryTriggerInteraction::Ignore)) {
    engine::GameObject* root = RootOf(hit.gameObject);
    // With a null self only the target's own hierarchy is exempt.
    if (root != targetRoot && (!selfRoot || root != selfRoot)) return true;
  }
  return false;
}

}  // namespace game::aim
