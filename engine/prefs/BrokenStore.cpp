#include "engine/prefs/BrokenStore.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Never overwrites: a name taken by an earlier broken file makes us try the next one.
int RenameNoReplace(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  // Filesystems without RENAME_NOREPLACE: check, then rename.
  struct stat st;
  if (lstat(to.c_str(), &st) == 0) {
    errno = EEXIST;
    return -1;
  }
  return rename(from.c_str(), to.c_str());
}

bool PathExists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

std::string AsideTimeStamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
  return buffer;
}

}  // namespace

// A stale write-ahead log left next to a fresh store would be replayed into it, so the
// journal files go with the store.
bool MoveStoreAside(const std::string& path, std::string_view logTag, std::string* aside,
                    std::string* error) {
  static constexpr const char* kSidecars[] = {"-wal", "-shm", "-journal"};
  const std::string base = path + ".broken-" + AsideTimeStamp();
  for (int n = 0; n < 10000; ++n) {
    std::string candidate = n == 0 ? base : base + "-" + std::to_string(n);
    bool taken = false;
    for (const char* suffix : kSidecars) taken = taken || PathExists(candidate + suffix);
    if (taken) continue;
    if (RenameNoReplace(path, candidate) != 0) {
      if (errno == EEXIST) continue;
      *error = std::strerror(errno);
      return false;
    }
    for (const char* suffix : kSidecars) {
      if (PathExists(path + suffix) &&
          rename((path + suffix).c_str(), (candidate + suffix).c_str())) {
        Log::Warning(std::string(logTag) + ": could not move " + path + suffix +
                     " aside: " + std::strerror(errno));
      }
    }
    *aside = candidate;
    return true;
  }
  *error = "no free name";
  return false;
}

}  // namespace engine
