#pragma once

namespace game {
// Registers every game component type with the content loader.
void RegisterGameComponents();
}  // namespace game
