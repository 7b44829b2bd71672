#pragma once
// Sight questions the crosshair and the enemy label share.
#include <glm/glm.hpp>

#include "engine/physics/PhysicsLayers.h"

namespace engine {
class GameObject;
}

namespace game::aim {

// The top of the object's hierarchy (a soldier's root carries its damage and mind).
engine::GameObject* RootOf(engine::GameObject* obj);
// Something on `mask` lies between `from` and the target's position. Parts of the target's own
// body and of `self` do not count: the line ends inside the soldier, so its capsule would
// otherwise always block it.
bool SightBlocked(const glm::vec3& from, engine::GameObject* target, engine::LayerMask mask,
                  engine::GameObject* self);

}  // namespace game::aim
