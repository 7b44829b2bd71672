// A random id for this install, kept in the data folder so it survives restarts.
#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <random>
#include <string>
#include <string_view>

#include "engine/app/Application.h"
#include "engine/app/ApplicationReset.h"
#include "engine/core/Log.h"

namespace engine::Application {
namespace {

constexpr size_t kIdLength = 32;
constexpr size_t kMaxFileSize = 4096;

// An empty id means none has been loaded yet. The mutex is held through the file work too, so
// threads calling together agree on one id.
struct Cache {
  std::mutex mutex;
  std::string id;
};

Cache& IdCache() {
  static Cache cache;
  return cache;
}

// Missing is the normal first start and stays quiet; Invalid brings a warning and lets the file be
// replaced.
enum class Stored { Valid, Missing, Invalid };

// Accepts what a hand edit may leave behind: trailing newline, upper-case digits.
Stored ReadId(const std::string& file, std::string* id, std::string* problem) {
  int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // Only a file that does not exist counts as missing. Other failures, such as denied
    // permission, are reported as invalid.
    if (errno == ENOENT) return Stored::Missing;
    *problem = std::strerror(errno);
    return Stored::Invalid;
  }
  // Bounds the read to 4097 bytes, however large the file is.
  std::string text(kMaxFileSize + 1, '\0');
  size_t used = 0;
  while (used < text.size()) {
    ssize_t n = read(fd, text.data() + used, text.size() - used);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      *problem = std::strerror(errno);
      close(fd);
      return Stored::Invalid;
    }
    if (n == 0) break;
    used += static_cast<size_t>(n);
  }
  close(fd);
  text.resize(used);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
    text.pop_back();
  }
  if (text.size() != kIdLength) {
    *problem = "wrong length";
    return Stored::Invalid;
  }
  for (char& c : text) {
    // Upper and lower case letters are 32 apart in ASCII, so 'A' (65) becomes 'a' (97).
    if (c >= 'A' && c <= 'F') c = static_cast<char>(c + 32);
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
      *problem = "not hexadecimal";
      return Stored::Invalid;
    }
  }
  *id = text;
  return Stored::Valid;
}

std::string NewId() {
  unsigned char bytes[kIdLength / 2];
  size_t got = 0;
  while (got < sizeof bytes) {
    ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  // When the system call falls short, the whole buffer is filled again from the standard library's
  // source.
  if (got < sizeof bytes) {
    std::random_device device;
    for (unsigned char& b : bytes) b = static_cast<unsigned char>(device());
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  for (unsigned char b : bytes) {
    // High half first: byte 0xA7 becomes "a7", so 16 bytes give the 32 characters ReadId expects.
    id += kHex[b >> 4];
    id += kHex[b & 15];
  }
  return id;
}

// A single write may take only part of the text, so the rest is tried again. A result of 0 counts
// as failure, which prevents an endless loop.
bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Writes through a temporary file so a crash never leaves half an id. With replace false,
// an id another process stored first wins and is returned in *id.
bool StoreId(const std::string& file, bool replace, std::string* id, std::string* problem) {
  // The process id keeps two running copies off each other's temporary file. Being in the same
  // folder, it can be renamed or linked into place.
  const std::string temp = file + ".tmp-" + std::to_string(getpid());
  // Never through a link someone left at the temporary name: it would overwrite its target.
  int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    *problem = std::strerror(errno);
    return false;
  }
  // The data is flushed to disk before the final name points to it.
  bool written = WriteAll(fd, *id) && fsync(fd) == 0;
  // Taken before close, which may change errno.
  if (!written) *problem = std::strerror(errno);
  close(fd);
  bool stored = false;
  if (written) {
    // A rename overwrites an existing file, while link fails with EEXIST, and that is how the
    // first process to store an id wins.
    if (replace) {
      stored = rename(temp.c_str(), file.c_str()) == 0;
    } else if (link(temp.c_str(), file.c_str()) == 0) {
      stored = true;
    } else if (errno == EEXIST) {
      // Another process created the file after it was found missing. Its id is adopted if valid,
      // otherwise overwritten.
      std::string theirs, ignored;
      if (ReadId(file, &theirs, &ignored) == Stored::Valid) {
        *id = theirs;
        stored = true;
      } else {
        stored = rename(temp.c_str(), file.c_str()) == 0;
      }
    } else {
      // Filesystems without hard links.
      stored = rename(temp.c_str(), file.c_str()) == 0;
    }
    if (!stored) *problem = std::strerror(errno);
  }
  // After a link this removes the second name; after a rename the name is already gone and the
  // failure does no harm.
  unlink(temp.c_str());
  return stored;
}

}  // namespace

std::string DeviceUniqueIdentifier() {
  Cache& cache = IdCache();
  std::lock_guard lock(cache.mutex);
  if (!cache.id.empty()) return cache.id;
  const std::string file = DataPath() + "/device-id";
  std::string id, problem;
  Stored stored = ReadId(file, &id, &problem);
  if (stored != Stored::Valid) {
    if (stored == Stored::Invalid) {
      Log::Warning("Application: device id in " + file + " is unusable (" + problem +
                   "); replacing it");
    }
    id = NewId();
    if (!StoreId(file, stored == Stored::Invalid, &id, &problem)) {
      Log::Warning("Application: cannot save device id to " + file + " (" + problem +
                   "); it will change on the next start");
    }
  }
  // Cached even when saving failed, so the id stays the same until the cache is reset.
  cache.id = id;
  return cache.id;
}

namespace detail {
// Clears only the copy in memory; the next call reads the file again from the data folder set by
// then.
void ResetDeviceId() {
  Cache& cache = IdCache();
  std::lock_guard lock(cache.mutex);
  cache.id.clear();
}
}  // namespace detail

}  // namespace engine::Application
