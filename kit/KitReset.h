#pragma once

namespace kit {
// Returns the kit's process-wide state to how it is at start-up: the default shooter host, no
// soldiers registered, the standard touch layout without bindings, no tweens or tween listeners,
// no cached clips, no remembered warnings. The game's reset calls it.
void ResetStaticState();
}  // namespace kit
