#pragma once

namespace game {

// Registers the mission controllers and level props, and makes the game the shooter kit's host.
void RegisterMissionComponents();

}  // namespace game
