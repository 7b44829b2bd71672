#pragma once
// Runs the real game binary headless with a script, as a player's machine
// would, and hands back what it left behind.
#include <memory>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace e2e {

struct GameRun {
  int exitCode = -1;
  std::string output;   // stdout and stderr
  std::string dataDir;  // the run's fresh data folder
  // Holds the script and the fresh data folder; it goes with the last copy of the run.
  std::shared_ptr<testsupport::TempDir> work;
  std::string Log() const;
  bool LogHas(const std::string& text) const;
};

// Runs the game with --headless --data-dir <fresh> --fixed-step 1/60 and
// the given extra arguments. scriptText, when not empty, becomes --script.
GameRun RunGame(const std::string& scriptText, std::vector<std::string> args = {},
                const std::string& dataDir = "", bool headless = true);
std::string ScriptPath(const std::string& name);
std::string ReadFile(const std::string& path);
// A value of the run's preferences store, read with SQLite directly (as
// another program would); empty when absent.
std::string PrefValue(const std::string& dataDir, const std::string& key,
                      std::string* type = nullptr);

// Script lines from the game's start to the level panel open on map "ChooseMapBtn1".
inline constexpr const char* kOpenFirstTeamMap =
    "wait-scene Start 20\n"
    "wait 0.5\n"
    "click Button_Map\n"
    "wait-object MapLevelChoose 2\n"
    "click ChooseMapBtn1\n"
    "wait 0.1\n";

}  // namespace e2e
