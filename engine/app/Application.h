#pragma once
// Services the game asks of the machine it runs on: where its data lives, quitting, opening
// links, the user's language and region, a per-install id, network state and frame rate.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2
};

namespace Application {

// Data folder: $XDG_DATA_HOME/ninefronts, else $HOME/.local/share/ninefronts; SetDataPath
// overrides (--data-dir). Created (mkdir -p) on first use; returned without trailing slash.
const std::string& DataPath();
void SetDataPath(const std::string& path);

void Quit(int exitCode = 0);  // asks the frame loop to end after this frame
bool IsQuitRequested();
int ExitCode();
void ResetQuit();  // tests

// Opens a URL with the desktop's opener (xdg-open on PATH), spawned without a shell and not
// waited for. Only http, https, mailto, market, file and appstream (the desktop's software
// centre) URLs are passed on; anything else is refused with a warning "OpenURL refused: <reason>".
// Returns false when refused or when no opener could be started. Never throws.
bool OpenURL(std::string_view url);
// Tests and headless runs replace the opener: the function receives the URL instead of a spawn.
void SetUrlOpener(std::function<bool(const std::string&)> opener);  // empty: the real opener

// Device language as an engine language name ("English", "ChineseSimplified", "German", ...,
// or "Unknown"). The override (--lang) wins; otherwise LC_ALL, then LC_MESSAGES, then LANG.
std::string SystemLanguage();
void SetSystemLanguageOverride(std::string name);  // "" clears
// Two-letter region of the locale ("en_US.UTF-8" gives "US"); "US" when the locale has none.
std::string RegionCode();

// 32 lowercase hex chars, random on first call, kept in DataPath()/device-id so it is stable
// per data folder. A corrupt file is replaced, with a warning line.
std::string DeviceUniqueIdentifier();

// This machine is offline: NotReachable unless a test overrides it.
NetworkReachability InternetReachability();
void SetInternetReachabilityOverride(std::optional<NetworkReachability> value);

int TargetFrameRate();             // default 60; -1 means no cap
void SetTargetFrameRate(int fps);  // any value <= 0 means no cap

const std::string& PackageIdentifier();  // "org.ninefronts.game"

// Forgets everything held in memory, as a restart would: data path, overrides, quit request,
// frame rate, URL opener, cached device id. Files on disk are kept.
void ResetForTests();

}  // namespace Application
}  // namespace engine
