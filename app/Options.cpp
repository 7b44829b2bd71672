/*
 * Turns the command line into an Options value and checks texts that have a format of their own.
 * ParseOptions lets CLI11 fill most fields directly, then handles the seed flag, time zone, window
 * size and screenshot list by hand. An empty result means the program goes on, while a number is
 * the exit code to stop with. ParsePlayTarget is not called from here: Run applies it at start,
 * where a bad target is only logged.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "game/frame/GameConfig.h"

namespace app {
namespace {
// A century each way: enough for any calendar trial, far from overflowing a time.
constexpr std::int64_t kMaxClockOffset = 100LL * 366 * 24 * 60 * 60;
}  // namespace

std::optional<PlayTarget> ParsePlayTarget(const std::string& text, std::string* why) {
  auto fail = [&](const std::string& reason) -> std::optional<PlayTarget> {
    if (why) *why = reason;
    return std::nullopt;
  };
  // The last colon splits the text, so a map name may itself contain one: "a:b:3" gives map "a:b"
  // and level 3.
  const auto colon = text.rfind(':');
  // Refuses a text without a colon, with nothing before it or with nothing after it.
  if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size())
    return fail("expected MAP:LEVEL such as ChooseMapBtn7:3");
  const std::string number = text.substr(colon + 1);
  // At most three characters, all digits, so the stoi below can neither throw nor meet a sign or
  // blank. "007" passes and means 7, while "0" passes here and fails the range check.
  if (number.size() > 3 || number.find_first_not_of("0123456789") != std::string::npos)
    return fail("the level '" + number + "' is not a number");
  const int level = std::stoi(number);
  if (level < 1 || level > game::GameConfig::eachMapLevelCount)
    return fail("the level must be 1.." + std::to_string(game::GameConfig::eachMapLevelCount));
  return PlayTarget{text.substr(0, colon), level};
}

bool CheckTimeZone(const std::string& zone, std::string* why) {
  auto fail = [&](const std::string& reason) {
    if (why) *why = reason;
    return false;
  };
  if (zone.empty() || zone.size() > 64) return fail("expected 1 to 64 characters");
  // Bytes above 127 are refused whether char is signed or not: as negative values they fall below
  // the blank, as positive ones above '~'.
  for (const char ch : zone)
    if (ch <= ' ' || ch > '~')
      return fail("blanks and control or non-ASCII characters are not allowed");
  return true;
}

std::optional<int> ParseOptions(int argc, char** argv, Options& o) {
  CLI::App cli{"Nine Fronts - a first-person shooter. Without options it opens a window."};
  cli.set_version_flag("--version", "Nine Fronts 0.1.0");
  cli.add_flag("--headless", o.headless, "Run without a window or sound (tests and automation)");
  cli.add_option("--data-dir", o.dataDir, "Folder for preferences, logs and caches")
      ->default_str("$XDG_DATA_HOME/ninefronts");
  cli.add_option("--fixed-step", o.fixedStep,
                 "Advance both clocks by SEC each frame, as fast as possible")
      ->check(CLI::Range(0.0001, 1.0));
  // The option itself is kept because 0 is a valid seed: only its count tells later whether --seed
  // was given.
  auto* seed = cli.add_option("--seed", o.seed, "Seed of the random source");
  cli.add_option("--lang", o.lang,
                 "Device language to use: English, Chinese, ChineseSimplified, ChineseTraditional, "
                 "Japanese, Portuguese, German, ...");
  cli.add_option("--script", o.script, "Run the commands of FILE against the game")
      ->check(CLI::ExistingFile);
  cli.add_flag("--help-script", o.helpScript, "Print the commands a script may use and exit");
  cli.add_option("--quit-after", o.quitAfter,
                 "Quit after SEC seconds (exit 0); a headless script run also goes on after its "
                 "last line until then")
      ->check(CLI::PositiveNumber);
  cli.add_option("--log", o.logFile, "Also write the log to FILE");
  cli.add_flag("--autoplay", o.autoplay, "Hand the player to a bot");
  cli.add_option("--play", o.play,
                 "Go straight into a level after the splash: MAP:LEVEL, for example "
                 "ChooseMapBtn7:3 (map button name, level 1..40)");
  // Read as plain text and taken apart after parsing; if it stays empty, the default size in
  // Options stands.
  std::string window;
  cli.add_option("--window", window, "Window size WxH (default 1280x720)");
  cli.add_flag("--fullscreen", o.fullscreen, "Start in fullscreen");
  std::vector<std::string> shots;
  cli.add_option("--screenshot-at", shots, "Save a PNG at SEC seconds: SEC:FILE (repeatable)");
  cli.add_option("--ads", o.ads, "Ad fill: always, never or random")
      ->check(CLI::IsMember({"always", "never", "random"}));
  cli.add_option("--cloud", o.cloudDir,
                 "Folder of the local games service (accounts, leaderboards, cloud saves); a "
                 "folder a sync tool shares between machines carries progress across")
      ->default_str("$XDG_DATA_HOME/ninefronts-cloud");
  cli.add_option("--account", o.account,
                 "Games-service account to sign in with (made on first sign-in); default: the "
                 "login name");
  cli.add_option("--games-service", o.gamesService,
                 "Games service: ok, or force a failure: unreachable, fail-signin, fail-open, "
                 "fail-read, fail-commit");
  cli.add_option("--clock-offset", o.clockOffset,
                 "Shift the game's date and time by SECONDS (negative goes back), e.g. 86400 for "
                 "tomorrow")
      ->check(CLI::Range(-kMaxClockOffset, kMaxClockOffset));
  cli.add_option("--timezone", o.timezone,
                 "Time zone of the game's local dates, e.g. Asia/Tokyo or UTC (default: $TZ)");
  cli.add_flag("--no-analytics", o.noAnalytics,
               "Send no usage data: no analytics events, no DATA/analytics.jsonl");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 also throws for --help and --version. exit prints the fitting text and returns 0 for
    // those two, and a nonzero code for real errors.
    return cli.exit(e);
  }
  o.seedSet = seed->count() > 0;
  if (std::string why; !o.timezone.empty() && !CheckTimeZone(o.timezone, &why)) {
    std::fprintf(stderr, "--timezone: %s, got '%s'\n", why.c_str(), o.timezone.c_str());
    return 2;
  }
  if (!window.empty()) {
    int w = 0, h = 0;
    // Both numbers must be read and lie within 320x200 and 16384x16384. "800" alone yields one
    // number and is refused.
    if (std::sscanf(window.c_str(), "%dx%d", &w, &h) != 2 || w < 320 || h < 200 || w > 16384 ||
        h > 16384) {
      std::fprintf(stderr, "--window: expected WxH such as 1280x720, got '%s'\n", window.c_str());
      return 2;
    }
    o.windowWidth = w;
    o.windowHeight = h;
  }
  for (auto& s : shots) {
    // Here the first colon splits, so the file name may contain more of them: "2.5:shots/a:b.png"
    // means 2.5 seconds and "shots/a:b.png".
    auto colon = s.find(':');
    char* end = nullptr;
    // Without a colon the time becomes -1, which the check below refuses just like a negative
    // time.
    double sec = colon == std::string::npos ? -1 : std::strtod(s.substr(0, colon).c_str(), &end);
    if (colon == std::string::npos || sec < 0 || colon + 1 >= s.size()) {
      std::fprintf(stderr, "--screenshot-at: expected SEC:FILE, got '%s'\n", s.c_str());
      return 2;
    }
    // The order of the command line is kept, and Run works through the list in that order.
    o.screenshots.push_back({sec, s.substr(colon + 1)});
  }
  return std::nullopt;
}

}  // namespace app
