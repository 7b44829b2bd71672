#pragma once
// Sights of soldiers and props: through the player's weapon effects when a main
// camera carries them, else straight through the engine's short-lived effects.
#include <glm/glm.hpp>

namespace engine {
class Collider;
}

namespace kit::combatfx {

// A shot from `from` that ended at `to`; `hit` is what it struck (may be null).
void Shot(const glm::vec3& from, const glm::vec3& to, engine::Collider* hit,
          const glm::vec3& normal);
void Explosion(const glm::vec3& point, float radius);
// Dust and splinters where something broke.
void Debris(const glm::vec3& point, float size);

}  // namespace kit::combatfx
