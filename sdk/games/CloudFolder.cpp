/*
 * Works out where the shared cloud folder lives, which name the player gets by default, and
 * whether the folder can be used. Answers about reachability are returned as text, with an empty
 * string meaning success. Create makes the folder and then runs the same check as WhyUnreachable.
 */
#include "sdk/games/CloudFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace sdk::cloudfolder {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolderName = "ninefronts-cloud";

std::string StripSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// The user database's entry for this process, or nothing.
bool OwnEntry(std::string* home, std::string* name) {
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  // The system may give no size (-1), so 16384 bytes stand in. The entry's strings point into this
  // buffer, which is why they are copied out before returning.
  std::string buffer(size > 0 ? static_cast<size_t>(size) : 16384, '\0');
  passwd entry{};
  passwd* found = nullptr;
  // A user without an entry is not an error to getpwuid_r: it returns 0 and leaves found null, so
  // both are tested.
  if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
    return false;
  if (home && found->pw_dir) *home = found->pw_dir;
  if (name && found->pw_name) *name = found->pw_name;
  return true;
}

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// A folder this process may add entries to.
std::string WhyNotWritableFolder(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return std::strerror(errno);
  if (!S_ISDIR(st.st_mode)) return "it is a file, not a folder";
  // Adding an entry to a folder needs search permission as well as write permission.
  if (access(path.c_str(), W_OK | X_OK) != 0)
    return std::string("it cannot be written (") + std::strerror(errno) + ")";
  return "";
}

}  // namespace

std::string DefaultPath() {
  // The XDG rules say a relative XDG_DATA_HOME is to be ignored.
  const std::string xdg = Env("XDG_DATA_HOME");
  if (!xdg.empty() && xdg[0] == '/') return StripSlashes(xdg) + "/" + kFolderName;
  std::string home = Env("HOME");
  if (home.empty()) OwnEntry(&home, nullptr);
  if (!home.empty()) return StripSlashes(home) + "/.local/share/" + kFolderName;
  return kFolderName;
}

std::string LoginName() {
  std::string name;
  if (OwnEntry(nullptr, &name) && !name.empty()) return name;
  for (const char* var : {"USER", "LOGNAME"}) {
    name = Env(var);
    if (!name.empty()) return name;
  }
  return "Player";
}

std::string WhyUnreachable(const std::string& path) {
  if (path.empty()) return "no cloud folder is set";
  struct stat st;
  if (stat(path.c_str(), &st) == 0) return WhyNotWritableFolder(path);
  if (errno != ENOENT) return std::string("it cannot be reached (") + std::strerror(errno) + ")";
  // Missing: the nearest folder above it that is there must take a new one.
  fs::path at = StripSlashes(path);
  // With only /a present, /a/b/c first tries /a/b, finds it missing, then judges /a. A bare
  // relative name has an empty parent, which stands for the current folder.
  for (;;) {
    fs::path parent = at.parent_path();
    if (parent.empty()) parent = ".";
    if (stat(parent.c_str(), &st) == 0) {
      const std::string why = WhyNotWritableFolder(parent.string());
      return why.empty() ? "" : "it cannot be created: " + parent.string() + " is no use, " + why;
    }
    // The root is its own parent, so this comparison ends the walk there.
    if (errno != ENOENT || parent == at)
      return "it cannot be created (" + parent.string() + ": " + std::strerror(errno) + ")";
    at = parent;
  }
}

std::string Create(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  if (error) return "it cannot be created (" + error.message() + ")";
  // create_directories also succeeds on a folder that already exists but cannot be written, so the
  // result is checked again.
  return WhyUnreachable(path);
}

}  // namespace sdk::cloudfolder
