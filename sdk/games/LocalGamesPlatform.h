#pragma once
// The games service as it runs on this machine: a cloud folder with one database stands for the
// remote service. Requests go to a worker thread that does the disk work; every answer comes
// back on the main thread through a frame hook, in a later frame than the call and no sooner
// than the request's delay. The signed-in account is chosen on the command line (--account);
// --games-service forces each way a request can fail. The leaderboard screen is an overlay
// of its own (GamesOverlay).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "sdk/games/GamesPlatform.h"
#include "sdk/games/GamesWorker.h"

namespace sdk {

// --games-service: the service works, or one of its requests always fails.
enum class GamesServiceMode { Ok, Unreachable, FailSignIn, FailOpen, FailRead, FailCommit };
// "ok", "unreachable", "fail-signin", "fail-open", "fail-read", "fail-commit"; else nullopt.
std::optional<GamesServiceMode> ParseGamesServiceMode(std::string_view name);
const char* GamesServiceModeName(GamesServiceMode mode);

class LocalGamesPlatform final : public GamesPlatform {
 public:
  // Seconds of the real-time clock from a request to its answer (at least one frame later).
  struct Timings {
    float signIn = 0.8f;
    float leaderboard = 0.4f;  // reports, scores, profiles, the leaderboard screen's data
    float savedGame = 0.3f;    // open, read, commit
  };
  struct Config {
    std::string cloudDir;  // "" for the default (cloudfolder::DefaultPath)
    std::string account;   // "" for the desktop user's login name
    GamesServiceMode mode = GamesServiceMode::Ok;
    Timings timings;
  };

  static constexpr int kDefaultScoreCount = 25;
  static constexpr std::size_t kMaxAccountNameChars = 64;  // code points
  static constexpr std::size_t kMaxSaveBytes = 3u << 20;   // a saved game's size limit

  LocalGamesPlatform();
  explicit LocalGamesPlatform(Config config);
  ~LocalGamesPlatform() override;
  LocalGamesPlatform(const LocalGamesPlatform&) = delete;
  LocalGamesPlatform& operator=(const LocalGamesPlatform&) = delete;

  // The command line's name for a mode; an unknown one logs a warning and gives Ok.
  static GamesServiceMode ModeByName(std::string_view name);
  // A player's name as a log line shows it: cut, with control characters (a newline would
  // start a line of its own) shown as '?'.
  static std::string NameForLog(const std::string& name);

  bool IsSupported() const override { return true; }
  bool IsReachable() const override;

  void SetDebugLogEnabled(bool enabled) override { _debugLog = enabled; }
  void Initialize(const ClientConfiguration& config) override;
  void Activate() override { _active = true; }
  void SetDefaultLeaderboardForUI(const std::string& leaderboardId) override;

  void Authenticate(SignInCallback done) override;
  bool IsAuthenticated() const override { return _signedIn; }
  std::string LocalUserName() const override { return _signedIn ? _userName : ""; }
  std::string LocalUserId() const override { return _signedIn ? _userId : ""; }
  void SignOut() override;

  void ReportScore(std::int64_t value, const std::string& leaderboardId,
                   ReportCallback done) override;
  void LoadScores(const std::string& leaderboardId, ScoresCallback done) override;
  void LoadUsers(const std::vector<std::string>& ids, UsersCallback done) override;
  void ShowLeaderboardUI() override;

  void OpenWithAutomaticConflictResolution(const std::string& name, DataSource source,
                                           ConflictResolutionStrategy strategy,
                                           OpenCallback done) override;
  void ReadBinaryData(const SavedGameMetadata& game, ReadCallback done) override;
  void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                    const std::vector<std::uint8_t>& bytes, CommitCallback done) override;

  bool HasPendingAnswers() const override { return !_pending.empty(); }

  const std::string& CloudDir() const { return _config.cloudDir; }
  const std::string& AccountName() const { return _config.account; }
  GamesServiceMode Mode() const { return _config.mode; }
  void SetTimings(const Timings& timings) { _config.timings = timings; }
  const Timings& GetTimings() const { return _config.timings; }
  bool Initialized() const { return _initialized; }
  bool Active() const { return _active; }
  const std::string& DefaultLeaderboard() const { return _defaultBoard; }
  // The boards the leaderboard screen shows: the caller's default first, then the others it
  // named (as the default or in a report) in the order first named; when that makes fewer
  // than two, boards that hold scores fill in.
  std::vector<std::string> NamedLeaderboards() const;

  bool LeaderboardUIUp() const { return _overlay.get() != nullptr; }
  void CloseLeaderboardUI();

  // Hands out the answers that are due; the frame hook calls it every frame.
  void Pump();
  // Waits until the worker has done every request made so far (their answers still come
  // through Pump, in a later frame and after their delays). Tests and benches.
  void Drain();
  // Runs on the worker inside every commit's transaction, after the write (tests: a process
  // that dies there).
  void SetCommitHookForTests(std::function<void()> hook);

 private:
  struct Pending {
    std::uint64_t ticket;
    double due;
    std::int64_t frame;
    bool ready;  // the worker is done, or it never needed the worker
    std::function<void()> answer;
  };
  // An answer that needs no disk work.
  void Answer(float delay, std::function<void()> answer);
  // Work for the worker; its answer comes back through Pump.
  void Request(float delay, GamesWorker::Job job);
  // Takes in what the worker finished: its log lines now, its answers when due.
  void Absorb();
  void LogProblem(const std::string& line) const;
  void NameBoard(const std::string& id);
  // Why a saved-game request cannot go to the service now (Success when it can).
  GamesStatus SavedGameBlock(const SavedGameMetadata* game) const;

  Config _config;
  std::unique_ptr<GamesWorker> _worker;
  std::vector<GamesWorker::Done> _finished;  // kept to spare an allocation per frame
  std::vector<Pending> _pending;
  std::uint64_t _nextTicket = 1;
  std::uint64_t _hook = 0;

  bool _debugLog = true;
  bool _initialized = false;
  bool _savedGamesEnabled = false;
  bool _active = false;
  std::string _defaultBoard;
  std::vector<std::string> _namedBoards;

  bool _signedIn = false;
  std::uint64_t _session = 0;  // a sign-out ends the session a sign-in in flight belongs to
  std::string _userId;
  std::string _userName;
  mutable std::string _problemLogged;  // the error line last logged: the same one is not repeated

  engine::Ref<engine::GameObject> _overlay;
  std::uint64_t _overlayShown = 0;  // which showing the boards in flight belong to
};

}  // namespace sdk
