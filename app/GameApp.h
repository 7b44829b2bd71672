#pragma once
// Boots the game and runs the frame loop, with a window or headless.
#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"

namespace app {

class GameApp {
 public:
  explicit GameApp(Options options);
  ~GameApp();
  // Returns the process exit code.
  int Run();

  // The scenes in build order; the first is the one the game starts in.
  static const std::vector<std::string>& BuildList();
  // Registers every component type the content may name.
  static void RegisterAllComponents();
  // What --help-script prints: every verb a script may use.
  static std::string ScriptHelp();
  // Applies --timezone and --clock-offset to the wall clock every date is read from.
  static void SetWallClock(const Options& options);
  // The wall clock's local date and time, zone and offset, for the log.
  static std::string DescribeWallClock();

 private:
  // The local games service, configured from --cloud, --account and --games-service.
  void InstallGamesPlatform();
  void InstallAnalytics();
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace app
