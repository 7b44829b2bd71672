#pragma once

namespace engine {
// Registers the engine's own component types with the content loader.
void RegisterEngineComponents();
}  // namespace engine
