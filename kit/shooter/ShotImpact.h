#pragma once
// What one bullet or blade does to what it struck: damage through the soldier's hit location or
// damage part, or the prop's own damage, and a push on a loose body.
#include <glm/glm.hpp>

#include "kit/shooter/ShooterLayers.h"

namespace engine {
class GameObject;
struct RaycastHit;
}  // namespace engine

namespace kit {

// What shots can strike: everything but ignore-raycast, the player and the player's own hit
// volumes.
constexpr engine::LayerMask kShotMask =
    engine::kAllLayers & ~(engine::LayerBit(engine::kLayerIgnoreRaycast) |
                           engine::LayerBit(kLayerPlayer) | engine::LayerBit(kLayerPlayerHit));

struct ShotImpact {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};
  float damage = 0.0f;
  float force = 0.0f;
  engine::GameObject* attacker = nullptr;
  bool byPlayer = true;

  // Returns true when something that takes damage was struck (the hit marker shows).
  bool Strike(const engine::RaycastHit& hit) const;
};

}  // namespace kit
