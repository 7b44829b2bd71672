#pragma once
// The uniforms' surfaces: "camo" (the player's side, blue-green), "camo_red" (the enemy,
// red-brown), "camo_desert" and "rags" (zombies' clothes), added to the engine's texture
// library at start-up.

namespace kit {

void AddCamoSurfaces();

}  // namespace kit
