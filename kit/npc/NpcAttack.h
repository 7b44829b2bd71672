#pragma once
// How a soldier hurts: damage per shot or strike, rate, accuracy.
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace engine {
class Collider;
}

namespace kit {

// Where a shot ended and what it struck.
struct ShotResult {
  bool hit = false;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  engine::Collider* collider = nullptr;
  bool struckCharacter = false;  // the player or a soldier took the damage
};

class NpcAttack : public engine::Component {
  NF_COMPONENT(NpcAttack)
 public:
  float damage = 2.0f;
  float fireRate = 0.4f;  // seconds between shots
  int burst = 3;
  float inaccuracy = 2.5f;  // degrees of spread
  bool melee = false;
  std::string fireSound;
  float range = 150.0f;  // how far a shot carries
  float force = 2.0f;    // push on struck bodies

  // One bullet from `origin` along `dir` on behalf of a soldier of `faction`. The soldier's own
  // colliders, its friends and the dead are passed through; the first other thing takes it.
  ShotResult Shoot(const glm::vec3& origin, const glm::vec3& dir, int faction) const;
  // A melee blow on the player or a soldier (the target's object or one of its children).
  bool Strike(engine::GameObject* target, const glm::vec3& from) const;
  void Read(engine::FieldReader& r) override;
};

}  // namespace kit
