#pragma once

namespace sdk {
// Returns the stand-ins to how they are at start-up: a fresh local ad stand-in with random fill
// and English texts. The game's reset calls it.
void ResetStaticState();
}  // namespace sdk
