#pragma once

namespace app {
class ScriptRunner;
// Script verbs that reach into the game: windows, pop-ups, toasts.
void AddGameVerbs(ScriptRunner& script);
}  // namespace app
