#pragma once

namespace game {

// Registers the mission controllers and level props, and installs the shooter kit's hooks.
void RegisterMissionComponents();

}  // namespace game
