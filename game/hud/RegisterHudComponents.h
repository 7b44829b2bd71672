#pragma once

namespace game {

// Registers the in-level interface's components with the content loader.
void RegisterHudComponents();

}  // namespace game
