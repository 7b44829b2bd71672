#pragma once
// Starts a chosen map and level straight after the splash (the --play option). It works the
// menu hub the way a player would: opens the level panel, picks the mode that lists the map,
// presses the map button and the level cell, then Play, so the level goes through the same
// loading window and leaves the same state behind as a level started by hand.
#include <cstdint>
#include <string>

namespace game {

class LevelLauncher {
 public:
  // Arms the launch; it runs once the menu scene is up. A second call replaces the first.
  static void Arm(const std::string& mapName, int level);
  // Drops an armed launch that has not run yet.
  static void Cancel();
  static bool Armed();

  enum class Step { WaitHub, OpenPanel, ChooseMode, ChooseMap, ChooseLevel, Done };
  // Advances the launch by one frame; `now` is real time in seconds. Public for tests.
  static void Tick(double now);
  static Step CurrentStep();

 private:
  static bool Fail(const std::string& why);
};

}  // namespace game
