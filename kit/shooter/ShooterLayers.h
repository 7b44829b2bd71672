#pragma once
// The layers the shooter kit gives meaning to. Content numbers them; the kit and the game
// refer to them by these names.
#include "engine/physics/PhysicsLayers.h"

namespace kit {

constexpr int kLayerPlayer = 11;
constexpr int kLayerSoldier = 13;
constexpr int kLayerScene = 17;      // what the crosshair's scene mask names; nothing reads it
constexpr int kLayerEnemyHit = 25;   // enemies' hit volumes
constexpr int kLayerAllyHit = 26;    // allies' hit volumes: shots and blood, never movement
constexpr int kLayerPlayerHit = 27;  // the player's own hit volumes: shots and sight pass them

// Gives the layers above their names in the engine's layer table (done at start-up).
void NameShooterLayers();

}  // namespace kit
