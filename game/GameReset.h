#pragma once

namespace game {
// Returns every singleton, registry, installed service and static cache of the process to its
// start state, layer by layer (engine, kit, stand-ins, game), and seeds the random source with
// its start seed. The test runner calls it before every test and the benches before every run;
// the game itself never does.
void ResetAllStaticState();
}  // namespace game
