// Opening links in the desktop's browser or mail program.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/ApplicationReset.h"
#include "engine/core/Log.h"

extern char** environ;

namespace engine::Application {
namespace {

constexpr std::string_view kOpener = "xdg-open";
constexpr size_t kMaxUrlLength = 8192;
constexpr std::string_view kAllowedSchemes[] = {"http",   "https", "mailto",
                                                "market", "file",  "appstream"};

struct OpenerState {
  std::mutex mutex;
  std::function<bool(const std::string&)> replacement;
  std::vector<pid_t> unreaped;  // children no waiter thread could be started for
};

OpenerState& Opener() {
  static OpenerState state;
  return state;
}

bool IsSchemeChar(char c, bool first) {
  bool alpha = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  if (first) return alpha;
  return alpha || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

// Why the URL must not be handed on, or nothing when it may.
std::optional<std::string> RefusalReason(std::string_view url) {
  if (url.empty()) return "empty URL";
  if (url.size() > kMaxUrlLength) return "longer than " + std::to_string(kMaxUrlLength) + " bytes";
  for (size_t i = 0; i < url.size(); ++i) {
    auto c = static_cast<unsigned char>(url[i]);
    if (c < 0x20 || c == 0x7f) return "control character at offset " + std::to_string(i);
  }
  if (url[0] == '-') return "starts with '-' and would be read as an option";
  size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return "no scheme";
  std::string scheme;
  for (size_t i = 0; i < colon; ++i) {
    if (!IsSchemeChar(url[i], i == 0)) return "no scheme";
    scheme += static_cast<char>(url[i] >= 'A' && url[i] <= 'Z' ? url[i] + 32 : url[i]);
  }
  bool allowed = false;
  for (std::string_view s : kAllowedSchemes) allowed = allowed || s == scheme;
  if (!allowed) return "scheme '" + scheme.substr(0, 32) + "' is not allowed";
  std::string_view rest = url.substr(colon + 1);
  if (rest.empty()) return "nothing after '" + scheme + ":'";
  if (scheme == "http" || scheme == "https") {
    if (rest.size() < 3 || rest.substr(0, 2) != "//" || rest[2] == '/' || rest[2] == '?' ||
        rest[2] == '#') {
      return "no host";
    }
  }
  return std::nullopt;
}

void WaitFor(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

// Called with the state locked.
void ReapFinished(OpenerState& state) {
  std::erase_if(state.unreaped, [](pid_t pid) {
    int status = 0;
    pid_t done = waitpid(pid, &status, WNOHANG);
    return done == pid || (done < 0 && errno == ECHILD);
  });
}

// The opener may run for as long as the browser it turns into; a waiter thread reaps it
// whenever it ends, so it never lingers as a zombie and no SIGCHLD handler is needed.
void Reap(OpenerState& state, pid_t pid) {
  try {
    std::thread(WaitFor, pid).detach();
  } catch (const std::exception&) {
    state.unreaped.push_back(pid);
  }
}

bool SpawnOpener(OpenerState& state, const std::string& url) {
  ReapFinished(state);
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attributes);
  // The opener gets no stdin of ours and none of our other files (saves, logs).
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
#endif
  sigset_t mask;
  sigemptyset(&mask);
  posix_spawnattr_setsigmask(&attributes, &mask);
  sigset_t defaults;
  sigemptyset(&defaults);
  for (int sig : {SIGPIPE, SIGCHLD, SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&defaults, sig);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  // Its own process group: Ctrl+C in the game's terminal should not close the browser.
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

  std::string program(kOpener);
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, program.c_str(), &actions, &attributes, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (rc != 0) {
    if (rc == ENOENT) {
      Log::Warning("OpenURL: no " + program + " on PATH; cannot open links on this desktop");
    } else {
      Log::Warning("OpenURL: cannot start " + program + ": " + std::strerror(rc));
    }
    return false;
  }
  Reap(state, pid);
  return true;
}

bool OpenUrlUnguarded(std::string_view url) {
  if (std::optional<std::string> reason = RefusalReason(url)) {
    Log::Warning("OpenURL refused: " + *reason);
    return false;
  }
  std::string text(url);
  std::function<bool(const std::string&)> replacement;
  {
    OpenerState& state = Opener();
    std::lock_guard lock(state.mutex);
    if (!state.replacement) return SpawnOpener(state, text);
    replacement = state.replacement;
  }
  // Called unlocked: a replacement may itself call back into Application.
  try {
    return replacement(text);
  } catch (const std::exception& e) {
    Log::Warning(std::string("OpenURL: the opener failed: ") + e.what());
  } catch (...) {
    Log::Warning("OpenURL: the opener failed");
  }
  return false;
}

}  // namespace

bool OpenURL(std::string_view url) {
  // Running out of memory here must not take the game down.
  try {
    return OpenUrlUnguarded(url);
  } catch (...) {
    return false;
  }
}

void SetUrlOpener(std::function<bool(const std::string&)> opener) {
  OpenerState& state = Opener();
  std::lock_guard lock(state.mutex);
  state.replacement = std::move(opener);
}

namespace detail {
void ResetUrlOpener() { SetUrlOpener({}); }
}  // namespace detail

}  // namespace engine::Application
