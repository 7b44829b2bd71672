#pragma once

namespace engine {
// Registers the physics component types with the content loader.
void RegisterPhysicsComponents();
}  // namespace engine
