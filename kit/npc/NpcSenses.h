#pragma once
// What a soldier can know of the others: who counts as an opponent, where to aim at them,
// whether the level hides them, and where to hide from them.
#include <glm/glm.hpp>
#include <optional>

#include "engine/core/Object.h"
#include "engine/physics/PhysicsLayers.h"

namespace engine {
class GameObject;
}

namespace kit {

class NpcAI;
class PlayerController;

// The player or a soldier, as something to fight.
struct NpcTarget {
  engine::Ref<NpcAI> npc;
  engine::Ref<PlayerController> player;

  static NpcTarget Of(NpcAI* n);
  static NpcTarget Of(PlayerController* p);
  bool Valid() const;  // set and still fighting
  engine::GameObject* object() const;
  glm::vec3 Feet() const;
  glm::vec3 Aim() const;  // the chest
  bool operator==(const NpcTarget& o) const { return object() == o.object(); }
};

namespace senses {

// What hides one soldier from another: the level's own objects.
constexpr engine::LayerMask kLevelMask =
    engine::LayerBit(engine::kLayerDefault) | engine::LayerBit(engine::kLayerTransparentFX);

bool LineOfSight(const glm::vec3& from, const glm::vec3& to);
// Hit volumes (layers 25 and 26) sit inside the soldiers' capsules: they must never block a
// capsule or a body, only catch rays.
void KeepHitVolumesNonSolid();
// The living player while the main camera knows one.
PlayerController* LivingPlayer();
// A reachable spot near `from` (feet) where the level blocks the line from `threat` to a
// crouching soldier; the nearest such spot, or nothing within `radius`.
std::optional<glm::vec3> FindCover(const glm::vec3& from, const glm::vec3& threat, float radius);

}  // namespace senses
}  // namespace kit
