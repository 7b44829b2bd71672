#pragma once
// Connects the shooter kit to the game: revival offers, the bomb zone, headshots, kills and
// deaths, offer pickups, owned guns, the sound switch, blood colour, grenades and the scope.
#include <glm/glm.hpp>

namespace game {

// Makes the game the shooter kit's host (done when the mission components register).
void InstallShooterHost();
// The colour of the blood setting (0 green, 1 blue, 2 red); red for anything else.
glm::vec4 BloodColorOf(int setting);

}  // namespace game
