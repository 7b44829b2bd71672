/*
 * Imitates a remote games service on top of a cloud folder. A request is checked on the main
 * thread: a refusal queues a ready answer through Answer, while accepted work goes through Request
 * to the worker, whose job returns the closure to run later. Pump, a frame hook, matches finished
 * jobs to _pending by ticket and runs answers whose delay has passed. Jobs work on captured
 * copies, because the platform's own fields belong to the main thread. Initialize must come before
 * Authenticate, and sign-in before scores or saved games.
 */
#include "sdk/games/LocalGamesPlatform.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "sdk/games/CloudFolder.h"
#include "sdk/games/CloudStore.h"
#include "sdk/games/Games.h"
#include "sdk/games/GamesOverlay.h"

namespace sdk {
namespace {

struct ModeEntry {
  GamesServiceMode mode;
  const char* name;
};
// Read in both directions, by ParseGamesServiceMode and GamesServiceModeName. The warning in
// ModeByName lists the same names by hand, so a new mode needs an edit there too.
constexpr ModeEntry kModes[] = {
    {GamesServiceMode::Ok, "ok"},
    {GamesServiceMode::Unreachable, "unreachable"},
    {GamesServiceMode::FailSignIn, "fail-signin"},
    {GamesServiceMode::FailOpen, "fail-open"},
    {GamesServiceMode::FailRead, "fail-read"},
    {GamesServiceMode::FailCommit, "fail-commit"},
};

// The real service's limit on a saved game's name.
constexpr std::size_t kMaxSlotNameBytes = 100;

double GamesNow() { return engine::Time::realtimeSinceStartup(); }

// Read on the main thread: the clock's offset belongs to it.
std::int64_t WallClockMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(engine::WallClock::Now().time_since_epoch()).count();
}

// Cuts after `max` code points, never inside a UTF-8 sequence.
bool CutToCodePoints(std::string& text, std::size_t max) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a character and are not counted. With max 2 and the
    // bytes 61 C3 A9 62, the count reaches 3 at index 3, so the cut keeps the first three bytes,
    // which are two whole characters.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (++count > max) {
      text.resize(i);
      return true;
    }
  }
  return false;
}

// A lone "/" is kept, since emptying it would turn the root into a relative path; "/a//" becomes
// "/a".
std::string StripTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

// The match is exact, including case. An unknown name gives nullopt, which leaves the choice of a
// fallback to the caller.
std::optional<GamesServiceMode> ParseGamesServiceMode(std::string_view name) {
  for (const auto& m : kModes)
    if (name == m.name) return m.mode;
  return std::nullopt;
}

const char* GamesServiceModeName(GamesServiceMode mode) {
  for (const auto& m : kModes)
    if (m.mode == mode) return m.name;
  return "ok";
}

std::string LocalGamesPlatform::NameForLog(const std::string& name) {
  std::string shown = engine::ClipForLog(name, 64);
  // The cast matters: where char is signed, the bytes of a UTF-8 character are negative and would
  // all count as control characters. Replacing line breaks keeps a name from splitting a log line.
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return shown;
}

GamesServiceMode LocalGamesPlatform::ModeByName(std::string_view name) {
  if (auto mode = ParseGamesServiceMode(name)) return *mode;
  engine::Log::Warning("games: unknown --games-service '" + engine::ClipForLog(name, 32) +
                       "' (ok, unreachable, fail-signin, fail-open, fail-read or fail-commit); "
                       "using ok");
  return GamesServiceMode::Ok;
}

LocalGamesPlatform::LocalGamesPlatform() : LocalGamesPlatform(Config{}) {}

LocalGamesPlatform::LocalGamesPlatform(Config config) : _config(std::move(config)) {
  auto& c = _config;
  // The folder and account must be final before the worker is made, because the worker takes its
  // own copy of the path.
  c.cloudDir = StripTrailingSlashes(c.cloudDir.empty() ? cloudfolder::DefaultPath() : c.cloudDir);
  if (c.account.empty()) c.account = cloudfolder::LoginName();
  if (CutToCodePoints(c.account, kMaxAccountNameChars))
    engine::Log::Warning("games: the account name is longer than " +
                         std::to_string(kMaxAccountNameChars) +
                         " characters; signing in as its start: " + NameForLog(c.account));
  _worker = std::make_unique<GamesWorker>(c.cloudDir);
  // The hook captures this, so it has to be removed before the object goes.
  _hook = engine::World::Instance().AddFrameHook([this] { Pump(); });
}

LocalGamesPlatform::~LocalGamesPlatform() {
  // The hook goes first, so no frame can call Pump on a platform that is being taken apart.
  // Resetting the worker then blocks until the posted jobs have run.
  engine::World::Instance().RemoveFrameHook(_hook);
  // Requests already made still reach the cloud; their answers have nobody left to hear them.
  _worker.reset();
  // The screen survives scene loads and its close button calls back into this object, so it must
  // not be left behind.
  if (auto* view = _overlay.get()) engine::Destroy(view);
  // Another platform may have been installed since; only this one's own registration is cleared.
  if (&Games::Current() == this) Games::SetCurrent(nullptr);
}

// Only the last line is remembered, so a problem that repeats is logged once, while two that
// alternate are logged each time. IsReachable clears the memory when the folder works again, so a
// later relapse is logged anew.
void LocalGamesPlatform::LogProblem(const std::string& line) const {
  if (line == _problemLogged) return;
  _problemLogged = line;
  engine::Log::Error(line);
}

// Looks at the folder on the calling thread at each call, except in the unreachable mode, which
// answers without touching the disk.
bool LocalGamesPlatform::IsReachable() const {
  if (_config.mode == GamesServiceMode::Unreachable) {
    LogProblem("games: the games service is unreachable (--games-service unreachable)");
    return false;
  }
  const std::string why = cloudfolder::WhyUnreachable(_config.cloudDir);
  if (why.empty()) {
    _problemLogged.clear();
    return true;
  }
  LogProblem("games: the cloud folder " + _config.cloudDir + " is unreachable: " + why);
  return false;
}

void LocalGamesPlatform::Initialize(const ClientConfiguration& config) {
  _initialized = true;
  _savedGamesEnabled = config.enableSavedGames;
}

// Keeps the order of first mention and ignores empty ids and repeats; the leaderboard screen picks
// its boards from this list.
void LocalGamesPlatform::NameBoard(const std::string& id) {
  if (id.empty()) return;
  if (std::find(_namedBoards.begin(), _namedBoards.end(), id) == _namedBoards.end())
    _namedBoards.push_back(id);
}

// A former default stays among the named boards and merely loses its place at the front.
void LocalGamesPlatform::SetDefaultLeaderboardForUI(const std::string& leaderboardId) {
  _defaultBoard = leaderboardId;
  NameBoard(leaderboardId);
}

// The default comes first and is not repeated: with default b and named boards a, b, c the result
// is b, a, c.
std::vector<std::string> LocalGamesPlatform::NamedLeaderboards() const {
  std::vector<std::string> boards;
  if (!_defaultBoard.empty()) boards.push_back(_defaultBoard);
  for (const auto& id : _namedBoards)
    if (id != _defaultBoard) boards.push_back(id);
  return boards;
}

// For answers that need no disk work: the entry is ready from the start and waits only for its
// delay and a later frame. A negative delay counts as 0.
void LocalGamesPlatform::Answer(float delay, std::function<void()> answer) {
  _pending.push_back({_nextTicket++, GamesNow() + std::max(0.0f, delay), engine::Time::frameCount(),
                      true, std::move(answer)});
}

// The ticket ties the entry in _pending to the job, and comes from the counter Answer uses too, so
// no two entries share one. The delay runs from now, alongside the job: with a delay of 0.5 s, a
// job of 0.2 s is answered after about 0.5 s and one of 2 s after about 2 s.
void LocalGamesPlatform::Request(float delay, GamesWorker::Job job) {
  const std::uint64_t ticket = _nextTicket++;
  _pending.push_back(
      {ticket, GamesNow() + std::max(0.0f, delay), engine::Time::frameCount(), false, nullptr});
  _worker->Post(ticket, std::move(job));
}

// Moves results into their entries and writes the worker's notes on the main thread, but runs no
// answers; that is left to Pump.
void LocalGamesPlatform::Absorb() {
  for (auto& done : _finished) {
    for (auto& note : done.notes) {
      switch (note.level) {
        case engine::Log::Level::Info:
          engine::Log::Info(note.text);
          break;
        case engine::Log::Level::Warning:
          engine::Log::Warning(note.text);
          break;
        case engine::Log::Level::Error:
          // Errors go through LogProblem, so one that IsReachable has just logged in the same
          // words is not written twice.
          LogProblem(note.text);
          break;
      }
    }
    for (auto& p : _pending) {
      if (p.ticket != done.ticket) continue;
      // Set even when the job returned no answer, as the commit hook's job does; otherwise the
      // entry would stay in _pending for good.
      p.ready = true;
      p.answer = std::move(done.answer);
      break;
    }
  }
  _finished.clear();
}

void LocalGamesPlatform::Pump() {
  // Skipping the outbox here loses nothing, since a posted job keeps its entry in _pending until
  // its result has been absorbed.
  if (_pending.empty()) return;
  if (_worker && _worker->TryTakeDone(&_finished)) Absorb();
  const double now = GamesNow();
  const std::int64_t frame = engine::Time::frameCount();
  std::vector<std::function<void()>> due;
  for (auto it = _pending.begin(); it != _pending.end();) {
    // The frame test holds back a request made earlier in this same frame, even with a delay of 0.
    // The small tolerance lets rounding in the time sum pass.
    if (it->ready && it->frame < frame && it->due <= now + 1e-9) {
      // Answers are collected first and called after the loop, because one that makes a new
      // request appends to _pending and would invalidate the iterator.
      due.push_back(std::move(it->answer));
      it = _pending.erase(it);
    } else {
      ++it;
    }
  }
  // Answers may ask again: what they post waits for a later frame.
  for (auto& answer : due)
    if (answer) answer();
}

// Waits for the disk work only. The answers become ready here but are still called by Pump, after
// their delay and in a later frame.
void LocalGamesPlatform::Drain() {
  if (!_worker) return;
  _worker->WaitAndTakeDone(&_finished);
  Absorb();
}

void LocalGamesPlatform::SetCommitHookForTests(std::function<void()> hook) {
  // Sent as a job because the store belongs to the worker thread. The hook therefore applies to
  // commits posted after this call, not to those already queued.
  Request(0, [hook = std::move(hook)](CloudStore& store) mutable -> GamesWorker::Answer {
    store.SetCommitHookForTests(std::move(hook));
    return nullptr;
  });
}

void LocalGamesPlatform::Authenticate(SignInCallback done) {
  const float delay = _config.timings.signIn;
  // Moves done out of the enclosing call, so it can be used once; each use below returns at once.
  auto refuse = [&](std::string why) {
    Answer(delay, [done = std::move(done), why = std::move(why)] {
      if (done) done(false, why);
    });
  };
  if (!_initialized) return refuse("the games platform was not initialised");
  if (_config.mode == GamesServiceMode::Unreachable || !IsReachable())
    return refuse("the games service cannot be reached");
  if (_config.mode == GamesServiceMode::FailSignIn)
    return refuse("sign-in was refused (--games-service fail-signin)");
  // Already signed in: success is reported after the usual delay without asking the store.
  if (_signedIn) {
    Answer(delay, [done = std::move(done)] {
      if (done) done(true, "");
    });
    return;
  }
  // SignOut raises _session, which makes a sign-in still under way out of date. If 4 is captured
  // here and the player signs out, the answer finds 5 and reports failure instead of signing the
  // player back in.
  const std::uint64_t session = _session;
  Request(delay,
          [this, session, name = _config.account, now = WallClockMs(),
           done = std::move(done)](CloudStore& store) -> GamesWorker::Answer {
            CloudAccount account;
            const GamesStatus status = store.SignIn(name, now, &account);
            // Runs on the main thread from Pump, so it may touch the members; the job around it
            // must not.
            return [this, session, status, account = std::move(account), done] {
              if (status != GamesStatus::Success) {
                if (done) done(false, std::string("sign-in failed: ") + GamesStatusName(status));
                return;
              }
              if (session != _session) {
                if (done) done(false, "signed out before the sign-in finished");
                return;
              }
              // Two overlapping sign-ins can both succeed, and only the first is logged.
              if (!_signedIn)
                engine::Log::Info("games: signed in as " + NameForLog(account.name) + " (" +
                                  account.id + ")");
              _signedIn = true;
              _userId = account.id;
              _userName = account.name;
              if (done) done(true, "");
            };
          });
}

// Requests already posted keep the account they captured and still finish; only a pending sign-in
// and the leaderboard screen are cancelled.
void LocalGamesPlatform::SignOut() {
  if (_signedIn) engine::Log::Info("games: signed out");
  _signedIn = false;
  _userId.clear();
  _userName.clear();
  ++_session;
  CloseLeaderboardUI();
}

void LocalGamesPlatform::ReportScore(std::int64_t value, const std::string& leaderboardId,
                                     ReportCallback done) {
  const float delay = _config.timings.leaderboard;
  // Done before the sign-in check, so a board becomes known to the leaderboard screen even when
  // this score is refused.
  NameBoard(leaderboardId);
  if (!_signedIn || leaderboardId.empty() || _config.mode == GamesServiceMode::Unreachable) {
    Answer(delay, [done = std::move(done)] {
      if (done) done(false);
    });
    return;
  }
  Request(delay,
          [account = _userId, board = leaderboardId, value, now = WallClockMs(),
           done = std::move(done)](CloudStore& store) -> GamesWorker::Answer {
            const bool ok = store.ReportScore(account, board, value, now) == GamesStatus::Success;
            return [ok, done] {
              if (done) done(ok);
            };
          });
}

void LocalGamesPlatform::LoadScores(const std::string& leaderboardId, ScoresCallback done) {
  const float delay = _config.timings.leaderboard;
  if (!_signedIn || _config.mode == GamesServiceMode::Unreachable) {
    // The callback carries no status, so a refusal looks to the caller like a board without
    // scores.
    Answer(delay, [done = std::move(done)] {
      if (done) done({});
    });
    return;
  }
  Request(
      delay,
      [board = leaderboardId, done = std::move(done)](CloudStore& store) -> GamesWorker::Answer {
        std::vector<CloudRankedScore> ranked;
        store.TopScores(board, kDefaultScoreCount, &ranked);
        std::vector<LeaderboardScore> scores;
        scores.reserve(ranked.size());
        for (auto& r : ranked) scores.push_back({std::move(r.userId), r.value});
        return [scores = std::move(scores), done] {
          if (done) done(scores);
        };
      });
}

void LocalGamesPlatform::LoadUsers(const std::vector<std::string>& ids, UsersCallback done) {
  const float delay = _config.timings.leaderboard;
  if (!_signedIn || _config.mode == GamesServiceMode::Unreachable) {
    Answer(delay, [done = std::move(done)] {
      if (done) done({});
    });
    return;
  }
  // The ids are copied because the caller's vector may be gone by the time the worker runs.
  Request(delay, [ids, done = std::move(done)](CloudStore& store) -> GamesWorker::Answer {
    std::vector<UserProfile> users;
    store.Users(ids, &users);
    return [users = std::move(users), done] {
      if (done) done(users);
    };
  });
}

void LocalGamesPlatform::ShowLeaderboardUI() {
  if (!_signedIn) {
    engine::Log::Warning("games: the leaderboard screen needs a signed-in player");
    return;
  }
  // The screen appears at once with its loading notes; a second call while it is up reuses it and
  // asks for fresh scores.
  if (!_overlay) _overlay = GamesOverlay::Make([this] { CloseLeaderboardUI(); });
  // Numbers this request. Closing or showing again raises the counter, so an older answer no
  // longer matches and is dropped.
  const std::uint64_t shown = ++_overlayShown;
  const float delay = _config.timings.leaderboard;
  if (_config.mode == GamesServiceMode::Unreachable) {
    Answer(delay, [this, shown] {
      if (shown == _overlayShown)
        GamesOverlay::ShowFailure(_overlay.get(), "The games service cannot be reached");
    });
    return;
  }
  Request(delay,
          [this, shown, named = NamedLeaderboards(),
           self = _userId](CloudStore& store) -> GamesWorker::Answer {
            std::vector<std::string> ids = named;
            GamesStatus status = GamesStatus::Success;
            // The store is asked for more boards only when the game has named fewer than two. With
            // a named and a, c, d stored, the list grows to a, c, d and is cut to a, c.
            if (ids.size() < static_cast<std::size_t>(GamesOverlay::kBoards)) {
              std::vector<std::string> stored;
              status = store.BoardsWithScores(&stored);
              for (auto& id : stored)
                if (std::find(ids.begin(), ids.end(), id) == ids.end())
                  ids.push_back(std::move(id));
            }
            if (ids.size() > static_cast<std::size_t>(GamesOverlay::kBoards))
              ids.resize(GamesOverlay::kBoards);
            std::vector<GamesOverlay::Board> boards;
            for (auto& id : ids) {
              // One failure ends the loop, and the answer then shows the failure in both panels
              // rather than a partial result.
              if (status != GamesStatus::Success) break;
              std::vector<CloudRankedScore> ranked;
              status = store.TopScores(id, kDefaultScoreCount, &ranked);
              // The id is moved only now, after TopScores has read it.
              GamesOverlay::Board board{std::move(id), {}};
              int rank = 0;
              for (auto& r : ranked)
                board.rows.push_back({++rank, std::move(r.userName), r.value, r.userId == self});
              boards.push_back(std::move(board));
            }
            return [this, shown, status, boards = std::move(boards)] {
              if (shown != _overlayShown) return;  // closed, or shown again since
              if (status == GamesStatus::Success)
                GamesOverlay::ShowBoards(_overlay.get(), boards);
              else
                GamesOverlay::ShowFailure(_overlay.get(), "Scores could not be loaded");
            };
          });
}

void LocalGamesPlatform::CloseLeaderboardUI() {
  // Raised before the screen goes, so scores still on their way are ignored when they arrive.
  ++_overlayShown;
  if (auto* view = _overlay.get()) engine::Destroy(view);
  // Destruction is deferred to the end of the frame, so the reference is dropped here to make the
  // next ShowLeaderboardUI build a new screen.
  _overlay.reset();
}

// The first obstacle decides the status, so a signed-out player gets AuthenticationError even with
// an unopened slot. Opening passes null because there is no slot to check yet.
GamesStatus LocalGamesPlatform::SavedGameBlock(const SavedGameMetadata* game) const {
  if (!_signedIn) return GamesStatus::AuthenticationError;
  if (!_savedGamesEnabled) {
    engine::Log::Warning("games: saved games were not enabled in the client configuration");
    return GamesStatus::InternalError;
  }
  if (_config.mode == GamesServiceMode::Unreachable) return GamesStatus::NetworkError;
  if (game && (!game->isOpen || game->filename.empty())) return GamesStatus::BadInputError;
  return GamesStatus::Success;
}

void LocalGamesPlatform::OpenWithAutomaticConflictResolution(
    const std::string& name, DataSource /*source*/, ConflictResolutionStrategy /*strategy*/,
    OpenCallback done) {
  const float delay = _config.timings.savedGame;
  GamesStatus block = SavedGameBlock(nullptr);
  // The length is in bytes, not characters: 100 bytes pass and 101 do not.
  if (block == GamesStatus::Success && (name.empty() || name.size() > kMaxSlotNameBytes))
    block = GamesStatus::BadInputError;
  // The forced failure comes after the real checks, so bad input keeps its own status in this
  // mode.
  if (block == GamesStatus::Success && _config.mode == GamesServiceMode::FailOpen)
    block = GamesStatus::InternalError;
  if (block != GamesStatus::Success) {
    Answer(delay, [block, done = std::move(done)] {
      if (done) done(block, {});
    });
    return;
  }
  // One copy per slot, the last commit's: the most recently saved one is the only one there is.
  Request(
      delay,
      [account = _userId, name, done = std::move(done)](CloudStore& store) -> GamesWorker::Answer {
        SavedGameMetadata meta;
        // No byte buffer is passed, since opening needs only the slot's metadata.
        const GamesStatus status = store.ReadSlot(account, name, &meta, nullptr);
        // SavedGameBlock demands this mark before a read or a commit, so a failed open cannot be
        // used for either.
        meta.isOpen = status == GamesStatus::Success;
        return [status, meta = std::move(meta), done] {
          if (done) done(status, meta);
        };
      });
}

// Takes only the name from the metadata and reads the slot anew, so a commit queued after the open
// but before this call is seen.
void LocalGamesPlatform::ReadBinaryData(const SavedGameMetadata& game, ReadCallback done) {
  const float delay = _config.timings.savedGame;
  GamesStatus block = SavedGameBlock(&game);
  if (block == GamesStatus::Success && _config.mode == GamesServiceMode::FailRead)
    block = GamesStatus::InternalError;
  if (block != GamesStatus::Success) {
    Answer(delay, [block, done = std::move(done)] {
      if (done) done(block, {});
    });
    return;
  }
  Request(delay,
          [account = _userId, name = game.filename,
           done = std::move(done)](CloudStore& store) -> GamesWorker::Answer {
            SavedGameMetadata meta;
            std::vector<std::uint8_t> bytes;
            const GamesStatus status = store.ReadSlot(account, name, &meta, &bytes);
            return [status, bytes = std::move(bytes), done] {
              if (done) done(status, bytes);
            };
          });
}

void LocalGamesPlatform::CommitUpdate(const SavedGameMetadata& game,
                                      const SavedGameMetadataUpdate& update,
                                      const std::vector<std::uint8_t>& bytes, CommitCallback done) {
  const float delay = _config.timings.savedGame;
  GamesStatus block = SavedGameBlock(&game);
  // A save of exactly kMaxSaveBytes passes. The check comes before the bytes are copied into the
  // job.
  if (block == GamesStatus::Success && bytes.size() > kMaxSaveBytes) {
    engine::Log::Warning("games: a saved game of " + std::to_string(bytes.size()) +
                         " bytes is over the limit of " + std::to_string(kMaxSaveBytes));
    block = GamesStatus::BadInputError;
  }
  if (block == GamesStatus::Success && _config.mode == GamesServiceMode::FailCommit)
    block = GamesStatus::InternalError;
  if (block != GamesStatus::Success) {
    Answer(delay, [block, done = std::move(done)] {
      if (done) done(block, {});
    });
    return;
  }
  Request(delay,
          [account = _userId, name = game.filename, description = update.description, bytes,
           now = WallClockMs(), done = std::move(done)](CloudStore& store) -> GamesWorker::Answer {
            SavedGameMetadata meta;
            const GamesStatus status =
                store.CommitSlot(account, name, description, bytes, now, &meta);
            return [status, meta = std::move(meta), done] {
              if (done) done(status, meta);
            };
          });
}

}  // namespace sdk
