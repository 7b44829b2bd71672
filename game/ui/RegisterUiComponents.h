#pragma once

namespace game {
// Registers the window framework's and the common services' component types with the content
// loader. Safe to call more than once.
void RegisterUiComponents();
}  // namespace game
