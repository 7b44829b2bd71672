#pragma once
// Blast shared by explosives, mines, grenades and exploding soldiers.
#include <glm/glm.hpp>

namespace engine {
class GameObject;
}

namespace kit {

// Height below the centre the push comes from, so blasts throw things upwards.
constexpr float kBlastLift = 3.0f;

// Damage at distance d (to a collider's transform) is damage * clamp(1 - d / radius, 0, 1);
// under 1 nothing happens, not even a push. The player (layer 11), soldiers (13, 25) and
// props (0, 1) are hurt, each once however many of its colliders are near; bodies are pushed
// with force * mass. Walls do not shield. `source`'s own colliders are left out.
void ApplyBlast(const glm::vec3& center, float damage, float radius, float force,
                engine::GameObject* source, bool playerCaused);

// The damage the blast deals at a distance (0 outside the radius).
float BlastDamageAt(float damage, float radius, float distance);

}  // namespace kit
