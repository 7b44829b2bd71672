#pragma once
// A headless world with a cloud folder of its own and local games platforms made on it, the
// log's lines kept, and the steps a test takes: sign in, run until the answers are in.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "sdk/games/LocalGamesPlatform.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldFixture.h"

namespace gamestest {

using sdk::GamesStatus;
using sdk::LocalGamesPlatform;

inline std::vector<std::uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

class GamesFixture : public testsupport::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    engine::Log::SetObserver(
        [this](engine::Log::Level, std::string_view line) { log.emplace_back(line); });
  }

  // A platform on the fixture's cloud (or `cloud`), answering without delay, initialised.
  std::unique_ptr<LocalGamesPlatform> Make(const std::string& account = "Ada",
                                           sdk::GamesServiceMode mode = sdk::GamesServiceMode::Ok,
                                           std::string cloud = "") {
    LocalGamesPlatform::Config config;
    config.cloudDir = cloud.empty() ? cloudDir.String() : std::move(cloud);
    config.account = account;
    config.mode = mode;
    config.timings = {0, 0, 0};
    auto platform = std::make_unique<LocalGamesPlatform>(config);
    platform->Initialize({true});
    platform->Activate();
    return platform;
  }

  // Runs frames (the worker done before each) until `done` holds; false when it never did.
  static bool Until(LocalGamesPlatform& p, const std::function<bool()>& done,
                    int maxFrames = 2000) {
    for (int i = 0; i < maxFrames && !done(); ++i) {
      p.Drain();
      Frames(1);
    }
    return done();
  }
  static void Settle(LocalGamesPlatform& p) {
    ASSERT_TRUE(Until(p, [&] { return !p.HasPendingAnswers(); }));
  }

  static bool SignIn(LocalGamesPlatform& p) {
    bool answered = false, ok = false;
    p.Authenticate([&](bool success, const std::string&) {
      answered = true;
      ok = success;
    });
    return Until(p, [&] { return answered; }) && ok;
  }

  struct Opened {
    GamesStatus status = GamesStatus::InternalError;
    sdk::SavedGameMetadata meta;
  };
  static Opened Open(LocalGamesPlatform& p, const std::string& name) {
    Opened out;
    bool answered = false;
    p.OpenWithAutomaticConflictResolution(name, sdk::DataSource::ReadCacheOrNetwork,
                                          sdk::ConflictResolutionStrategy::UseMostRecentlySaved,
                                          [&](GamesStatus s, const sdk::SavedGameMetadata& m) {
                                            answered = true;
                                            out = {s, m};
                                          });
    Until(p, [&] { return answered; });
    return out;
  }
  static GamesStatus Save(LocalGamesPlatform& p, const std::string& name,
                          const std::vector<std::uint8_t>& bytes,
                          const std::string& description = "Saved Game at now") {
    const Opened opened = Open(p, name);
    if (opened.status != GamesStatus::Success) return opened.status;
    GamesStatus status = GamesStatus::InternalError;
    bool answered = false;
    p.CommitUpdate(opened.meta, {description}, bytes,
                   [&](GamesStatus s, const sdk::SavedGameMetadata&) {
                     answered = true;
                     status = s;
                   });
    Until(p, [&] { return answered; });
    return status;
  }
  static GamesStatus Load(LocalGamesPlatform& p, const std::string& name,
                          std::vector<std::uint8_t>* bytes) {
    const Opened opened = Open(p, name);
    if (opened.status != GamesStatus::Success) return opened.status;
    GamesStatus status = GamesStatus::InternalError;
    bool answered = false;
    p.ReadBinaryData(opened.meta, [&](GamesStatus s, const std::vector<std::uint8_t>& b) {
      answered = true;
      status = s;
      *bytes = b;
    });
    Until(p, [&] { return answered; });
    return status;
  }

  int LogCount(const std::string& part) const {
    int n = 0;
    for (auto& line : log) n += line.find(part) != std::string::npos;
    return n;
  }
  std::string LogText() const {
    std::string all;
    for (auto& line : log) all += line + "\n";
    return all;
  }

  // Runs `body` in a child process and returns its id; the child ends with body's result and
  // never runs the parent's clean-up (the cloud folder is the parent's).
  static pid_t Child(const std::function<int()>& body) {
    const pid_t pid = fork();
    if (pid == 0) _exit(body());
    return pid;
  }
  // The child's exit code, or 128 + the signal that ended it.
  static int WaitChild(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  testsupport::TempDir cloudDir{"nf-cloud"};
  std::vector<std::string> log;
};

}  // namespace gamestest
