/*
 * Starts the game as a child process, collects what it prints, and reads the log and preferences
 * it leaves in its data folder. RunGame builds the arguments, forks, drains the pipe and then
 * waits, so the process has ended by the time a test sees the result. Log and PrefValue read from
 * disk on each call, so the data folder must still exist then.
 */
#include "tests/e2e/GameRun.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "BuildPaths.h"

namespace fs = std::filesystem;

namespace e2e {

// A file that cannot be opened gives an empty string, which lets Log ask for numbered files that
// were never made.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string ScriptPath(const std::string& name) {
  return std::string(NF_SOURCE_DIR) + "/tests/e2e/scripts/" + name;
}

// Oldest first: a long run's log has been moved aside into numbered files.
std::string GameRun::Log() const {
  const std::string path = dataDir + "/ninefronts.log";
  std::string text;
  for (int n = 3; n >= 1; --n) text += ReadFile(path + "." + std::to_string(n));
  return text + ReadFile(path);
}
bool GameRun::LogHas(const std::string& text) const {
  return Log().find(text) != std::string::npos;
}

GameRun RunGame(const std::string& scriptText, std::vector<std::string> args,
                const std::string& dataDirIn, bool headless) {
  GameRun run;
  run.work = std::make_shared<testsupport::TempDir>("nf-e2e");
  const std::string work = run.work->String();
  run.dataDir = dataDirIn.empty() ? work + "/data" : dataDirIn;
  std::vector<std::string> argv = {NF_GAME_BINARY, "--data-dir", run.dataDir, "--fixed-step",
                                   "0.0166667"};
  // Inserted after the first entry, which must stay the binary's path for execv.
  if (headless) argv.insert(argv.begin() + 1, "--headless");
  if (!scriptText.empty()) {
    const std::string script = work + "/script.txt";
    // The temporary stream closes at the end of this statement, so the script is complete before
    // the game starts.
    std::ofstream(script) << scriptText;
    argv.push_back("--script");
    argv.push_back(script);
  }
  // The games service's cloud stays inside the run's folder unless the test names one.
  if (std::find(args.begin(), args.end(), "--cloud") == args.end()) {
    argv.push_back("--cloud");
    argv.push_back(work + "/cloud");
  }
  argv.insert(argv.end(), args.begin(), args.end());

  int pipefd[2];
  // Without a pipe nothing is started and exitCode keeps its -1.
  if (pipe(pipefd) != 0) return run;
  pid_t pid = fork();
  if (pid == 0) {
    dup2(pipefd[1], 1);
    dup2(pipefd[1], 2);
    close(pipefd[0]);
    close(pipefd[1]);
    if (!headless) {
      // Mesa's software renderer allocates from code it compiles at run time, which the
      // leak checker cannot attribute or suppress; windowed runs leave leaks to the
      // headless runs and the unit tests, which cover our code.
      std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
      setenv("ASAN_OPTIONS", (asan + (asan.empty() ? "" : ":") + "detect_leaks=0").c_str(), 1);
    }
    std::vector<char*> cargv;
    // These pointers lead into argv's strings, which must not change before execv.
    for (auto& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);
    execv(cargv[0], cargv.data());
    // Reached only if execv fails; _exit skips the exit handlers inherited from the test process.
    _exit(127);
  }
  // While the parent holds a write end, read would never report the end of the output.
  close(pipefd[1]);
  std::array<char, 4096> chunk;
  ssize_t n;
  // Reading comes before waitpid, because a game facing a full pipe would block and never exit.
  while ((n = read(pipefd[0], chunk.data(), chunk.size())) > 0)
    run.output.append(chunk.data(), static_cast<std::size_t>(n));
  close(pipefd[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  // Death by signal is kept apart from normal codes: signal 11 gives 139.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

std::string PrefValue(const std::string& dataDir, const std::string& key, std::string* type) {
  sqlite3* db = nullptr;
  std::string out;
  // Read-only mode fails on a missing store instead of creating an empty one.
  if (sqlite3_open_v2((dataDir + "/prefs.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
      SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT type, value FROM prefs WHERE key = ?", -1, &st, nullptr) ==
        SQLITE_OK) {
      sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(st) == SQLITE_ROW) {
        if (type) *type = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        if (auto* v = sqlite3_column_text(st, 1)) out = reinterpret_cast<const char*>(v);
      }
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return out;
}

}  // namespace e2e
