/*
 * Holds the process-wide answers about the data folder, quitting, network state and frame rate.
 * The folder is worked out on the first DataPath call and cached under a mutex until SetDataPath
 * or a reset marks it stale. The other values are atomics that can be set and read from different
 * threads without that lock. Both groups live in function-local statics, created on first use.
 */
#include "engine/app/Application.h"

#include <pwd.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "engine/app/ApplicationReset.h"
#include "engine/core/Log.h"

namespace engine::Application {
namespace {

constexpr int kDefaultFrameRate = 60;

// The mutex guards every other field. path is valid only while resolved is true.
struct DataFolder {
  std::mutex mutex;
  std::string overridePath;
  std::string path;
  bool resolved = false;
};

DataFolder& Folder() {
  static DataFolder folder;
  return folder;
}

struct Flags {
  std::atomic<bool> quitRequested{false};
  std::atomic<int> exitCode{0};
  std::atomic<int> frameRate{kDefaultFrameRate};
  std::atomic<int> reachability{-1};  // -1: no override
};

Flags& State() {
  static Flags flags;
  return flags;
}

// A lone "/" stays as it is, since removing it would leave an empty path; "data//" becomes "data".
std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  // No HOME (started from a service manager, say): ask the user database.
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf returns -1 when the system sets no limit, so a fixed size is used instead.
  std::string buffer(size > 0 ? static_cast<size_t>(size) : 16384, '\0');
  passwd entry{};
  passwd* found = nullptr;
  // A user without an entry gives result 0 and a null found, so both are checked. The strings
  // point into buffer; returning a std::string copies the path before buffer is gone.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_dir && *found->pw_dir) {
    return found->pw_dir;
  }
  return "";
}

std::string DefaultDataPath() {
  // The XDG rules say a relative XDG_DATA_HOME is to be ignored.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return WithoutTrailingSlash(xdg) + "/ninefronts";
  std::string home = HomeFolder();
  if (!home.empty()) return WithoutTrailingSlash(home) + "/.local/share/ninefronts";
  Log::Warning("Application: no home folder; keeping data in ./ninefronts-data");
  return "ninefronts-data";
}

}  // namespace

// Returns a reference to the cached string, which the next resolve after SetDataPath overwrites.
const std::string& DataPath() {
  DataFolder& folder = Folder();
  std::lock_guard lock(folder.mutex);
  if (!folder.resolved) {
    folder.path = folder.overridePath.empty() ? DefaultDataPath() : folder.overridePath;
    // Set before the folder is created, so a failure warns once and later calls return the same
    // path without trying again.
    folder.resolved = true;
    std::error_code error;
    std::filesystem::create_directories(folder.path, error);
    if (error) {
      Log::Warning("Application: cannot create data folder " + folder.path + ": " +
                   error.message());
    }
  }
  return folder.path;
}

void SetDataPath(const std::string& path) {
  DataFolder& folder = Folder();
  std::lock_guard lock(folder.mutex);
  // An empty path removes the override and brings back the default. Nothing is created until
  // DataPath is next called.
  folder.overridePath = WithoutTrailingSlash(path);
  folder.resolved = false;
}

void Quit(int exitCode) {
  // The code is stored before the request, so a thread that sees the request also sees its exit
  // code. ResetQuit goes the other way round.
  State().exitCode.store(exitCode);
  State().quitRequested.store(true);
}

bool IsQuitRequested() { return State().quitRequested.load(); }

int ExitCode() { return State().exitCode.load(); }

void ResetQuit() {
  State().quitRequested.store(false);
  State().exitCode.store(0);
}

NetworkReachability InternetReachability() {
  int value = State().reachability.load();
  // Any negative value means no override, and the answer is then offline.
  return value < 0 ? NetworkReachability::NotReachable : static_cast<NetworkReachability>(value);
}

void SetInternetReachabilityOverride(std::optional<NetworkReachability> value) {
  State().reachability.store(value ? static_cast<int>(*value) : -1);
}

int TargetFrameRate() { return State().frameRate.load(); }

// Zero and negative rates are all stored as -1, so readers have one value to test for no cap.
void SetTargetFrameRate(int fps) { State().frameRate.store(fps > 0 ? fps : -1); }

const std::string& PackageIdentifier() {
  static const std::string identifier = "org.ninefronts.game";
  return identifier;
}

void ResetForTests() {
  {
    // The inner block releases the folder lock before the other resets run. path keeps its old
    // text, but clearing resolved makes DataPath work it out again.
    DataFolder& folder = Folder();
    std::lock_guard lock(folder.mutex);
    folder.overridePath.clear();
    folder.resolved = false;
  }
  ResetQuit();
  State().frameRate.store(kDefaultFrameRate);
  State().reachability.store(-1);
  detail::ResetLocale();
  detail::ResetUrlOpener();
  detail::ResetDeviceId();
}

}  // namespace engine::Application
