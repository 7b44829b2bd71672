/*
 * Queues a callback for each request that takes one and runs it from a frame hook, so code under
 * test meets the same call-now, hear-later order as with a real service. Post stamps the answer
 * with the current frame, and Deliver fires it once the frame count has moved past that stamp. The
 * public fields are read when the answer fires, not when the request is made, so a test may still
 * change the outcome in between. Sign-out, the queries and the log entries take effect at once.
 */
#pragma once
// A games-services platform whose answers a test sets. It installs itself as the current one
// for its life, logs every call in order ("open:Autosaved", "commit:Autosaved", "report:..."),
// and answers in a later frame as a remote service does: run frames (WorldFixture::Frames) to
// have the answers delivered. The one saved game lives in `cloud`, so a commit is read back by
// the next load.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/FrameHookSlot.h"
#include "engine/core/Time.h"
#include "sdk/games/Games.h"
#include "sdk/games/GamesPlatform.h"

namespace testsupport {

class FakeGamesPlatform : public sdk::GamesPlatform {
 public:
  // The current platform is held as a raw pointer to this object, so one fake at a time should
  // live, and it must outlive the code that asks for the current platform.
  FakeGamesPlatform() { sdk::Games::SetCurrent(this); }
  ~FakeGamesPlatform() override {
    // The hook's lambda holds `this`, so it comes off before the members it reads are destroyed.
    _hook.Remove();
    sdk::Games::SetCurrent(nullptr);
  }
  // A copy would carry a hook lambda that still points at the first object, and the destructor of
  // either would clear the current platform for both.
  FakeGamesPlatform(const FakeGamesPlatform&) = delete;
  FakeGamesPlatform& operator=(const FakeGamesPlatform&) = delete;

  // What the test sets.
  bool supported = true;
  bool reachable = true;
  bool signInSucceeds = true;
  bool signedIn = false;
  bool reportSucceeds = true;
  std::string userName = "Cloud Ace";
  std::string userId = "g-0001";
  // Open logs the name that was asked for, while read and commit log the filename in the metadata
  // handed over. Setting this to something else shows which of the two the caller went by.
  std::string slotFilename = "Autosaved";  // the name the platform gives the opened slot
  // Looked up at delivery: a test can call open, set a failure here, then run a frame and have
  // that open fail.
  sdk::GamesStatus openStatus = sdk::GamesStatus::Success;
  sdk::GamesStatus readStatus = sdk::GamesStatus::Success;
  sdk::GamesStatus commitStatus = sdk::GamesStatus::Success;
  std::vector<std::uint8_t> cloud;  // the saved game's bytes
  std::string cloudDescription;
  std::function<void()> onOpen;  // runs inside the open call (a test that dies there)
  bool holdAnswers = false;      // a slow network: nothing is answered while set

  // What the test reads.
  std::vector<std::string> calls;
  // Holds the update of every commit asked for, including those that are later answered with a
  // failure and leave `cloud` as it was.
  std::vector<sdk::SavedGameMetadataUpdate> commits;

  // Matches whole entries, not prefixes: a score of 10 on board "b" is found by "report:b:10" and
  // not by "report:b".
  int Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }
  std::size_t Pending() const { return _queue.size(); }
  void SetCloudText(const std::string& text) { cloud.assign(text.begin(), text.end()); }
  std::string CloudText() const { return std::string(cloud.begin(), cloud.end()); }

  // Stays true while holdAnswers is set and something is queued, because held answers are kept,
  // not dropped.
  bool HasPendingAnswers() const override { return !_queue.empty(); }
  bool IsSupported() const override { return supported; }
  bool IsReachable() const override { return reachable; }
  void SetDebugLogEnabled(bool enabled) override {
    calls.push_back(enabled ? "debugLog:on" : "debugLog:off");
  }
  void Initialize(const sdk::ClientConfiguration& config) override {
    calls.push_back(config.enableSavedGames ? "init:savedGames" : "init");
  }
  void Activate() override { calls.push_back("activate"); }
  void SetDefaultLeaderboardForUI(const std::string& id) override {
    calls.push_back("defaultBoard:" + id);
  }
  void Authenticate(SignInCallback done) override {
    calls.push_back("signIn");
    // signedIn changes before the callback runs, so a callback that asks IsAuthenticated or the
    // user name sees the new state. A refused sign-in also sets signedIn to false, even if it was
    // true.
    Post([this, done = std::move(done)] {
      signedIn = signInSucceeds;
      if (done) done(signInSucceeds, signInSucceeds ? "" : "sign-in refused");
    });
  }
  bool IsAuthenticated() const override { return signedIn; }
  std::string LocalUserName() const override { return signedIn ? userName : ""; }
  std::string LocalUserId() const override { return signedIn ? userId : ""; }
  // Immediate, and it leaves the queue alone: a sign-in still waiting there will set signedIn
  // again when it is delivered.
  void SignOut() override {
    calls.push_back("signOut");
    signedIn = false;
  }
  void ReportScore(std::int64_t value, const std::string& id, ReportCallback done) override {
    calls.push_back("report:" + id + ":" + std::to_string(value));
    Post([this, done = std::move(done)] {
      if (done) done(reportSucceeds);
    });
  }
  void LoadScores(const std::string& id, ScoresCallback done) override {
    calls.push_back("scores:" + id);
    // The answer is an empty result whatever id was asked for; only the call log tells the
    // requests apart.
    Post([done = std::move(done)] {
      if (done) done({});
    });
  }
  void LoadUsers(const std::vector<std::string>&, UsersCallback done) override {
    calls.push_back("users");
    Post([done = std::move(done)] {
      if (done) done({});
    });
  }
  void ShowLeaderboardUI() override { calls.push_back("showBoards"); }
  void OpenWithAutomaticConflictResolution(const std::string& name, sdk::DataSource,
                                           sdk::ConflictResolutionStrategy,
                                           OpenCallback done) override {
    calls.push_back("open:" + name);
    // Runs after the call is logged and before the answer is queued, so if it throws, the open is
    // counted but never answered.
    if (onOpen) onOpen();
    Post([this, done = std::move(done)] {
      // Slot() is built at delivery, so its description and modified count include commits
      // delivered in the meantime. A failed open gets a default-made metadata object instead.
      if (done) done(openStatus, openStatus == sdk::GamesStatus::Success ? Slot() : Closed());
    });
  }
  void ReadBinaryData(const sdk::SavedGameMetadata& game, ReadCallback done) override {
    calls.push_back("read:" + game.filename);
    Post([this, done = std::move(done)] {
      if (done) done(readStatus, readStatus == sdk::GamesStatus::Success ? cloud : Bytes());
    });
  }
  void CommitUpdate(const sdk::SavedGameMetadata& game, const sdk::SavedGameMetadataUpdate& update,
                    const std::vector<std::uint8_t>& bytes, CommitCallback done) override {
    calls.push_back("commit:" + game.filename);
    commits.push_back(update);
    // The update and the bytes are captured by value, since the caller's references may be gone by
    // the frame in which the answer fires.
    Post([this, update, bytes, done = std::move(done)] {
      if (commitStatus == sdk::GamesStatus::Success) {
        // The stored game changes only here, before the callback, so a read delivered earlier
        // still returns the old bytes, and the metadata passed to `done` already shows the new
        // description and count.
        cloud = bytes;
        cloudDescription = update.description;
        ++_modified;
      }
      if (done) done(commitStatus, commitStatus == sdk::GamesStatus::Success ? Slot() : Closed());
    });
  }

 private:
  using Bytes = std::vector<std::uint8_t>;
  struct Answer {
    std::int64_t frame;
    std::function<void()> fire;
  };

  sdk::SavedGameMetadata Slot() const {
    sdk::SavedGameMetadata m;
    m.filename = slotFilename;
    m.description = cloudDescription;
    // A commit counter, not a clock time: 0 before the first successful commit, 1 after it, 2
    // after the next. It grows with each one, which is enough to order saves.
    m.lastModifiedMs = _modified;
    m.isOpen = true;
    return m;
  }
  static sdk::SavedGameMetadata Closed() { return {}; }

  void Post(std::function<void()> fire) {
    // Stamp first, then make sure the hook is there: an answer posted in frame 7 is not due in
    // frame 7, and goes out at the first delivery in frame 8 or later.
    _queue.push_back({engine::Time::frameCount(), std::move(fire)});
    _hook.Ensure();
  }
  // Hands out the answers posted before this frame.
  void Deliver() {
    // Leaves the queue and its stamps untouched, so everything held goes out together at the first
    // delivery after the flag is cleared.
    if (holdAnswers) return;
    const std::int64_t frame = engine::Time::frameCount();
    // Due answers are moved out before any of them fires. A callback may make a new request, which
    // appends to _queue and would invalidate the iterator if it ran inside the loop. Posting order
    // is kept.
    std::vector<Answer> due;
    for (auto it = _queue.begin(); it != _queue.end();) {
      if (it->frame < frame) {
        due.push_back(std::move(*it));
        it = _queue.erase(it);
      } else {
        ++it;
      }
    }
    for (auto& a : due) a.fire();
  }

  std::vector<Answer> _queue;
  std::int64_t _modified = 0;
  // Declared last, so it is built after the queue it serves and destroyed before it.
  engine::FrameHookSlot _hook{[this] { Deliver(); }};
};

}  // namespace testsupport
