#pragma once

namespace engine {
// Returns the engine's process-wide state to how it is at start-up: an empty world, physics and
// layer names, scene manager, clocks, input, application services, log switches, the lazy
// in-memory store, the audio device, resource and scene folders, component types, screen size,
// pointer events, effects, and the random source at its start seed. Tests and benches call it
// (through the game's reset) before each run. Left as they are: the mesh and texture registries
// with the libraries that name their entries (and the surfaces the kit adds), the UI painter
// and the text engine; they only cache content that reads the same every time, and a shared
// renderer keeps ids into them.
void ResetStaticState();
}  // namespace engine
