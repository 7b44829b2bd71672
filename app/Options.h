#pragma once
// The command line: the player's options and the automation interface.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct ScreenshotAt {
  double seconds;
  std::string file;
};

struct Options {
  bool headless = false;
  std::string dataDir;
  double fixedStep = 0;  // 0: real time
  std::uint64_t seed = 0;
  bool seedSet = false;
  std::string lang;
  std::string script;
  double quitAfter = 0;
  std::string logFile;
  bool autoplay = false;
  std::string play;  // MAPNAME:LEVEL, checked when the game starts
  int windowWidth = 1280, windowHeight = 720;
  bool fullscreen = false;
  std::vector<ScreenshotAt> screenshots;
  std::string ads = "random";
  std::string cloudDir;             // "" for $XDG_DATA_HOME/ninefronts-cloud
  std::string account;              // "" for the desktop user's login name
  std::string gamesService = "ok";  // checked when the game starts
  bool noAnalytics = false;         // no analytics SDK: nothing is written
  std::int64_t clockOffset = 0;     // seconds added to the system clock for every date
  std::string timezone;             // a TZ value for local dates; "" keeps the environment's
  bool helpScript = false;          // print the script verbs and stop
};

// A level to start after the splash: a map button's name and a level 1..40.
struct PlayTarget {
  std::string map;
  int level = 1;
};
// Nullopt (with the reason) for anything but NAME:LEVEL with a level in range.
std::optional<PlayTarget> ParsePlayTarget(const std::string& text, std::string* why);

// A TZ value as the C library takes it (a zone name such as "Asia/Tokyo", or a rule such as
// "UTC"): 1 to 64 printable ASCII characters without blanks. False (with the reason) otherwise.
bool CheckTimeZone(const std::string& zone, std::string* why);

// Parses argv; on --help / --version / a bad option it prints and returns the
// exit code to stop with.
std::optional<int> ParseOptions(int argc, char** argv, Options& out);

}  // namespace app
