#pragma once
// The cloud's one SQLite database: accounts, leaderboard scores and saved games. Only the games
// worker thread uses it. The folder and the database are opened on first use, and again after a
// failure; a file that is not a cloud database is moved aside and a fresh one started. Several
// game processes may use one cloud at once: every change is one transaction, so a process
// killed in the middle leaves the old or the new state.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "sdk/games/GamesPlatform.h"

struct sqlite3;
struct sqlite3_stmt;

namespace sdk {

struct CloudAccount {
  std::string id;
  std::string name;
};

struct CloudRankedScore {
  std::string userId;
  std::string userName;
  std::int64_t value = 0;
};

class CloudStore {
 public:
  static constexpr const char* kFileName = "cloud.sqlite3";
  // Another game on the same cloud may hold the database for a moment.
  static constexpr int kBusyTimeoutMs = 5000;

  explicit CloudStore(std::string folder);
  ~CloudStore();
  CloudStore(const CloudStore&) = delete;
  CloudStore& operator=(const CloudStore&) = delete;

  const std::string& Folder() const { return _folder; }
  std::string DatabasePath() const { return _folder + "/" + kFileName; }

  // Failures: NetworkError when the cloud folder cannot be used, TimeoutError when another
  // process held the database past the busy timeout, InternalError for anything else.

  // Times (nowMs) are Unix milliseconds of the game's wall clock, read by the caller.

  // The account of that name, made (with a fresh random id) when there is none.
  GamesStatus SignIn(const std::string& name, std::int64_t nowMs, CloudAccount* out);
  // Keeps the account's best on the board.
  GamesStatus ReportScore(const std::string& accountId, const std::string& board,
                          std::int64_t value, std::int64_t nowMs);
  // Best first; a tie goes to the one who got there first.
  GamesStatus TopScores(const std::string& board, int limit, std::vector<CloudRankedScore>* out);
  // In the order asked; unknown ids are left out.
  GamesStatus Users(const std::vector<std::string>& ids, std::vector<UserProfile>* out);
  // Every board that holds a score, by id.
  GamesStatus BoardsWithScores(std::vector<std::string>* out);
  // A slot never written reads as empty bytes with no description and time 0.
  GamesStatus ReadSlot(const std::string& accountId, const std::string& name,
                       SavedGameMetadata* meta, std::vector<std::uint8_t>* bytes);
  GamesStatus CommitSlot(const std::string& accountId, const std::string& name,
                         const std::string& description, const std::vector<std::uint8_t>& bytes,
                         std::int64_t nowMs, SavedGameMetadata* out);

  // What happened worth a log line; the main thread writes them.
  struct Note {
    engine::Log::Level level;
    std::string text;
  };
  std::vector<Note> TakeNotes();

  // Runs inside a commit's transaction, after the write and before it is committed.
  void SetCommitHookForTests(std::function<void()> hook) { _commitHook = std::move(hook); }

 private:
  class Statement;
  GamesStatus EnsureOpen();
  enum class OpenResult { Ok, Broken, Failed };
  OpenResult OpenFile(std::string* reason, int* rc);
  void Close();
  sqlite3_stmt* Prepare(const char* sql);
  // Notes the failure and maps it to a status (message: SQLite's, when empty).
  GamesStatus Failure(int rc, const char* what, std::string message = "");
  // The same, ending the open transaction first.
  GamesStatus Rollback(int rc, const char* what);
  bool Begin(int* rc);
  bool Finish(int* rc);  // commits the open transaction
  void AddNote(engine::Log::Level level, std::string text);
  void NoteProblem(const std::string& text);

  std::string _folder;
  sqlite3* _db = nullptr;
  std::unordered_map<const char*, sqlite3_stmt*> _statements;
  std::vector<Note> _notes;
  std::string _lastProblem;  // the same problem is logged once until it goes away
  std::function<void()> _commitHook;
};

}  // namespace sdk
