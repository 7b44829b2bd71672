/*
 * Keeps accounts, best scores and saved games in one SQLite database that several games may use at
 * once. Each request first calls EnsureOpen, which opens and checks the file when there is no
 * connection, then runs cached statements and turns SQLite result codes into a GamesStatus.
 * Sign-in and saving run in explicit transactions that end in Finish or Rollback. Messages are
 * queued as notes for the caller to collect with TakeNotes. Damage found during a request closes
 * the connection, so the next request goes through the opening checks again.
 */
#include "sdk/games/CloudStore.h"

#include <sqlite3.h>

#include <array>
#include <random>
#include <string_view>

#include "engine/prefs/BrokenStore.h"
#include "sdk/games/CloudFolder.h"

namespace sdk {
namespace {

// IF NOT EXISTS lets this run at every open and fill in only the tables that are absent. It does
// not alter a table that is already there.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS accounts(id TEXT PRIMARY KEY, name TEXT NOT NULL UNIQUE, "
    "created_ms INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS scores(board TEXT NOT NULL, account TEXT NOT NULL, "
    "value INTEGER NOT NULL, updated_ms INTEGER NOT NULL, PRIMARY KEY(board, account));"
    "CREATE INDEX IF NOT EXISTS scores_by_value ON scores(board, value DESC);"
    "CREATE TABLE IF NOT EXISTS saves(account TEXT NOT NULL, name TEXT NOT NULL, "
    "data BLOB NOT NULL, description TEXT NOT NULL, modified_ms INTEGER NOT NULL, "
    "PRIMARY KEY(account, name));";

// The columns are listed in table order, because OpenFile compares them by position. This list and
// kSchema must change together: if they differ, a database made by kSchema is judged broken at its
// next open and moved aside.
struct CloudTable {
  const char* name;
  std::array<const char*, 5> columns;  // unused slots are null
};
constexpr CloudTable kCloudTables[] = {
    {"accounts", {"id", "name", "created_ms", nullptr, nullptr}},
    {"scores", {"board", "account", "value", "updated_ms", nullptr}},
    {"saves", {"account", "name", "data", "description", "modified_ms"}},
};

constexpr const char* kSelectAccount = "SELECT id, name FROM accounts WHERE name = ?";
// Only a clash on id is ignored, and it shows up as zero changed rows. A clash on the unique name
// is still an error.
constexpr const char* kInsertAccount =
    "INSERT INTO accounts(id, name, created_ms) VALUES(?, ?, ?) ON CONFLICT(id) DO NOTHING";
// Keeps the best score: with 100 stored, a report of 80 or of 100 changes nothing, so a tie also
// keeps its earlier time.
constexpr const char* kUpsertScore =
    "INSERT INTO scores(board, account, value, updated_ms) VALUES(?, ?, ?, ?) "
    "ON CONFLICT(board, account) DO UPDATE SET value = excluded.value, "
    "updated_ms = excluded.updated_ms WHERE excluded.value > scores.value";
// The left join keeps scores whose account has no row here and gives them an empty name. Equal
// scores rank by who reached them first, then by account id, so the order is the same on each
// load.
constexpr const char* kTopScores =
    "SELECT s.account, COALESCE(a.name, ''), s.value FROM scores s "
    "LEFT JOIN accounts a ON a.id = s.account WHERE s.board = ? "
    "ORDER BY s.value DESC, s.updated_ms ASC, s.account ASC LIMIT ?";
constexpr const char* kSelectUser = "SELECT id, name FROM accounts WHERE id = ?";
constexpr const char* kBoards = "SELECT DISTINCT board FROM scores ORDER BY board";
constexpr const char* kSelectSlot =
    "SELECT data, description, modified_ms FROM saves WHERE account = ? AND name = ?";
// The newest commit replaces the slot whatever times the two saves carry; nothing is merged or
// compared.
constexpr const char* kUpsertSlot =
    "INSERT INTO saves(account, name, data, description, modified_ms) VALUES(?, ?, ?, ?, ?) "
    "ON CONFLICT(account, name) DO UPDATE SET data = excluded.data, "
    "description = excluded.description, modified_ms = excluded.modified_ms";

// The low byte of an extended result code is its primary code: SQLITE_CORRUPT_VTAB is 267, and 267
// & 0xff is 11, SQLITE_CORRUPT.
bool IsCloudDamage(int rc) {
  rc &= 0xff;
  return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
}

bool IsBusy(int rc) {
  rc &= 0xff;
  return rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
}

// The length is asked for after the text, since fetching the text may convert the value. Using it
// keeps any zero bytes inside the string.
std::string CloudColumnText(sqlite3_stmt* stmt, int column) {
  auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  if (!text) return {};
  return {text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))};
}

// Player ids come from the system's entropy, not the game's seeded random source: two accounts
// made by two games started with the same seed must still differ.
std::string NewPlayerId() {
  std::random_device entropy;
  std::uniform_int_distribution<int> digit(0, 9);
  std::string id = "g";
  for (int i = 0; i < 20; ++i) id += static_cast<char>('0' + digit(entropy));
  return id;
}

// SQLITE_TRANSIENT makes SQLite take its own copy, so the string may go away before the statement
// is stepped.
bool BindCloudText(sqlite3_stmt* stmt, int index, const std::string& text) {
  return sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()),
                           SQLITE_TRANSIENT) == SQLITE_OK;
}

}  // namespace

// One cached statement in use: reset and unbound when the scope ends.
class CloudStore::Statement {
 public:
  // Takes whatever Prepare returned, null included, so test the object before binding. It borrows
  // the statement, which the cache owns. Two live wrappers for the same SQL would share one cursor
  // and one set of bindings.
  explicit Statement(sqlite3_stmt* stmt) : _stmt(stmt) {}
  ~Statement() {
    if (_stmt) {
      // A SELECT stopped at its first row would otherwise keep its read transaction open after the
      // request is done.
      sqlite3_reset(_stmt);
      sqlite3_clear_bindings(_stmt);
    }
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  explicit operator bool() const { return _stmt != nullptr; }
  sqlite3_stmt* get() const { return _stmt; }
  bool Text(int index, const std::string& text) const { return BindCloudText(_stmt, index, text); }
  bool Int(int index, std::int64_t value) const {
    return sqlite3_bind_int64(_stmt, index, value) == SQLITE_OK;
  }
  bool Blob(int index, const std::vector<std::uint8_t>& bytes) const {
    // An empty save is a zero-length blob, not NULL.
    return sqlite3_bind_blob64(_stmt, index,
                               bytes.empty() ? static_cast<const void*>("") : bytes.data(),
                               bytes.size(), SQLITE_TRANSIENT) == SQLITE_OK;
  }
  int Step() const { return sqlite3_step(_stmt); }

 private:
  sqlite3_stmt* _stmt;
};

CloudStore::CloudStore(std::string folder) : _folder(std::move(folder)) {}

CloudStore::~CloudStore() { Close(); }

void CloudStore::AddNote(engine::Log::Level level, std::string text) {
  _notes.push_back({level, std::move(text)});
}

// A request repeated while the folder or file stays unusable would log the same text each time, so
// a repeat is dropped. EnsureOpen clears the remembered text once an open succeeds.
void CloudStore::NoteProblem(const std::string& text) {
  if (text == _lastProblem) return;
  _lastProblem = text;
  AddNote(engine::Log::Level::Error, text);
}

std::vector<CloudStore::Note> CloudStore::TakeNotes() {
  std::vector<Note> notes;
  notes.swap(_notes);
  return notes;
}

// The statements belong to the connection and are finalized before it. Setting _db to null is what
// makes the next EnsureOpen open the file again.
void CloudStore::Close() {
  for (auto& [sql, stmt] : _statements) sqlite3_finalize(stmt);
  _statements.clear();
  if (_db) sqlite3_close_v2(_db);
  _db = nullptr;
}

// Compiles a query on first use and reuses it until Close. A failed compile is not cached, so the
// next call tries again, and the cause stays in the connection's error code for the caller to
// read.
sqlite3_stmt* CloudStore::Prepare(const char* sql) {
  auto it = _statements.find(sql);
  if (it != _statements.end()) return it->second;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
    return nullptr;
  _statements.emplace(sql, stmt);
  return stmt;
}

GamesStatus CloudStore::Rollback(int rc, const char* what) {
  // The message is copied first because running ROLLBACK replaces the connection's last error.
  const std::string message = sqlite3_errmsg(_db);
  sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
  return Failure(rc, what, message);
}

// Sorts an error into a timeout, when another connection holds the database, or an internal error.
// An empty message means the connection still holds the text; Rollback passes its saved copy
// instead.
GamesStatus CloudStore::Failure(int rc, const char* what, std::string message) {
  if (message.empty()) message = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc);
  const std::string path = DatabasePath();
  if (IsBusy(rc)) {
    AddNote(engine::Log::Level::Warning, std::string("games: ") + what + " timed out: " + path +
                                             " is held by another game (" + message + ")");
    return GamesStatus::TimeoutError;
  }
  AddNote(engine::Log::Level::Error,
          std::string("games: ") + what + " failed on " + path + " (" + message + ")");
  // Damage found now is looked at again, and moved aside, when the database is next opened.
  if (IsCloudDamage(rc)) Close();
  return GamesStatus::InternalError;
}

// IMMEDIATE takes the write lock at once, so waiting for another game happens here, within the
// busy timeout. A plain BEGIN would start as a reader and could fail later, when its first write
// needs the lock.
bool CloudStore::Begin(int* rc) {
  *rc = sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  return *rc == SQLITE_OK;
}

// A failed COMMIT can leave the transaction open, so callers roll back when this returns false.
bool CloudStore::Finish(int* rc) {
  *rc = sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr);
  return *rc == SQLITE_OK;
}

// Reads the schema without writing, so a foreign file is left as it was.
CloudStore::OpenResult CloudStore::OpenFile(std::string* reason, int* rc) {
  const std::string path = DatabasePath();
  *rc = sqlite3_open_v2(path.c_str(), &_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  // Reads the error text from the connection, so it has to run before any ROLLBACK or Close. A
  // failed open may still leave a handle in _db, which EnsureOpen closes.
  auto fail = [&](int code) {
    *rc = code;
    *reason = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(code);
    return IsCloudDamage(code) ? OpenResult::Broken : OpenResult::Failed;
  };
  if (*rc != SQLITE_OK) return fail(*rc);
  sqlite3_busy_timeout(_db, kBusyTimeoutMs);

  sqlite3_stmt* stmt = nullptr;
  // Opening does not read the file, so one that is no database at all is first noticed by this
  // query.
  int code = sqlite3_prepare_v2(
      _db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'", -1,
      &stmt, nullptr);
  int ours = 0, others = 0;
  // A failed prepare skips the loop and leaves stmt null, which finalize accepts. Only SQLITE_DONE
  // means that the whole list was read.
  while (code == SQLITE_OK || code == SQLITE_ROW) {
    if ((code = sqlite3_step(stmt)) != SQLITE_ROW) break;
    const std::string name = CloudColumnText(stmt, 0);
    bool known = false;
    for (const auto& table : kCloudTables) known = known || name == table.name;
    ++(known ? ours : others);
  }
  sqlite3_finalize(stmt);
  if (code != SQLITE_DONE) return fail(code);
  // A new file counts 0 and 0 and passes. Other tables beside at least one of the cloud's are
  // tolerated as well.
  if (ours == 0 && others > 0) {
    *reason = "it holds other tables and none of the cloud's";
    return OpenResult::Broken;
  }
  for (const auto& table : kCloudTables) {
    const std::string sql = std::string("PRAGMA table_info(") + table.name + ")";
    code = sqlite3_prepare_v2(_db, sql.c_str(), -1, &stmt, nullptr);
    std::size_t count = 0;
    bool match = true;
    while (code == SQLITE_OK || code == SQLITE_ROW) {
      if ((code = sqlite3_step(stmt)) != SQLITE_ROW) break;
      const std::string column = CloudColumnText(stmt, 1);
      // Checks names by position. An extra fifth column in scores meets a null slot and fails the
      // match, while accounts with only id and name matches so far and is caught below, as 2
      // columns are not 3.
      const char* want = count < table.columns.size() ? table.columns[count] : nullptr;
      match = match && want && column == want;
      ++count;
    }
    sqlite3_finalize(stmt);
    if (code != SQLITE_DONE) return fail(code);
    // table_info gives no rows for a missing table. That is no fault here, because the schema step
    // below creates it.
    const bool present = count > 0;
    std::size_t expected = 0;
    while (expected < table.columns.size() && table.columns[expected]) ++expected;
    if (present && (!match || count != expected)) {
      *reason = std::string("its ") + table.name + " table has another schema";
      return OpenResult::Broken;
    }
  }

  // Damaged pages would otherwise turn up later as failed saves.
  code = sqlite3_prepare_v2(_db, "PRAGMA integrity_check(1)", -1, &stmt, nullptr);
  // The limit of 1 stops the check at the first problem, so one step gives the verdict: the word
  // ok or that problem.
  if (code == SQLITE_OK) code = sqlite3_step(stmt);
  std::string verdict = code == SQLITE_ROW ? CloudColumnText(stmt, 0) : "";
  sqlite3_finalize(stmt);
  if (code != SQLITE_ROW) return fail(code);
  if (verdict != "ok") {
    *reason = "damaged: " + verdict;
    return OpenResult::Broken;
  }

  code = sqlite3_prepare_v2(_db, "PRAGMA journal_mode=WAL", -1, &stmt, nullptr);
  if (code == SQLITE_OK) code = sqlite3_step(stmt);
  verdict = code == SQLITE_ROW ? CloudColumnText(stmt, 0) : "";
  sqlite3_finalize(stmt);
  if (code != SQLITE_ROW && !IsBusy(code)) return fail(code);
  // Another game switching it at the same moment: the rollback journal commits atomically too.
  if (verdict != "wal")
    AddNote(engine::Log::Level::Warning,
            "games: " + path + " keeps its journal mode for now (WAL is tried at the next start)");
  // In WAL mode this syncs the log at each commit, so a committed save also survives a power cut.
  code = sqlite3_exec(_db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) return fail(code);
  // One transaction makes the tables appear together or not at all, also when two games open a new
  // file at once.
  if (!Begin(&code)) return fail(code);
  code = sqlite3_exec(_db, kSchema, nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) {
    const OpenResult result = fail(code);
    sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return result;
  }
  if (!Finish(&code)) {
    const OpenResult result = fail(code);
    sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return result;
  }
  return OpenResult::Ok;
}

GamesStatus CloudStore::EnsureOpen() {
  if (_db) return GamesStatus::Success;
  if (std::string why = cloudfolder::Create(_folder); !why.empty()) {
    NoteProblem("games: the cloud folder " + _folder + " is unreachable: " + why);
    return GamesStatus::NetworkError;
  }
  const std::string path = DatabasePath();
  std::string reason;
  int rc = SQLITE_OK;
  OpenResult result = OpenFile(&reason, &rc);
  if (result == OpenResult::Broken) {
    // The connection must be gone before its file is moved. The second OpenFile then starts on a
    // fresh file, and there is no third try.
    Close();
    std::string aside, error;
    if (engine::MoveStoreAside(path, "games", &aside, &error)) {
      AddNote(engine::Log::Level::Error, "games: " + path + " is not a usable cloud database (" +
                                             reason + "); moved it to " + aside +
                                             " and started a fresh one");
      reason.clear();
      result = OpenFile(&reason, &rc);
    } else {
      reason += "; could not move it aside: " + error + "; the file is left untouched";
      result = OpenResult::Failed;
    }
  }
  if (result != OpenResult::Ok) {
    Close();
    // A busy file is a passing state, so it is noted each time and does not go through
    // NoteProblem, which would later announce a recovery.
    if (IsBusy(rc)) {
      AddNote(engine::Log::Level::Warning, "games: " + path + " is held by another game (" +
                                               reason + "); the request timed out");
      return GamesStatus::TimeoutError;
    }
    NoteProblem("games: cannot open the cloud database " + path + " (" + reason + ")");
    return GamesStatus::InternalError;
  }
  if (!_lastProblem.empty())
    AddNote(engine::Log::Level::Info, "games: the cloud database " + path + " works again");
  _lastProblem.clear();
  return GamesStatus::Success;
}

GamesStatus CloudStore::SignIn(const std::string& name, std::int64_t nowMs, CloudAccount* out) {
  if (GamesStatus s = EnsureOpen(); s != GamesStatus::Success) return s;
  int rc = SQLITE_OK;
  // No transaction has started here, so this goes to Failure; later errors have one to undo and go
  // to Rollback.
  if (!Begin(&rc)) return Failure(rc, "sign-in");
  // Looked up and made in one transaction: two games signing one new name in at once make
  // one account.
  {
    Statement find(Prepare(kSelectAccount));
    if (!find || !find.Text(1, name)) {
      return Rollback(sqlite3_errcode(_db), "sign-in");
    }
    rc = find.Step();
    if (rc == SQLITE_ROW) {
      out->id = CloudColumnText(find.get(), 0);
      out->name = CloudColumnText(find.get(), 1);
    }
  }
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    return Rollback(rc, "sign-in");
  }
  if (rc == SQLITE_DONE) {
    bool made = false;
    // An id already taken (as good as never) draws again.
    for (int attempt = 0; attempt < 8 && !made; ++attempt) {
      const std::string id = NewPlayerId();
      Statement insert(Prepare(kInsertAccount));
      if (!insert || !insert.Text(1, id) || !insert.Text(2, name) || !insert.Int(3, nowMs)) {
        rc = sqlite3_errcode(_db);
        break;
      }
      rc = insert.Step();
      if (rc != SQLITE_DONE) break;
      // An id already taken inserts nothing, leaving 0 changed rows and made false, and the loop
      // draws another. Any other error ends the loop through rc.
      made = sqlite3_changes(_db) == 1;
      // This is filled in before the commit, so out counts only when the call returns Success.
      if (made) *out = {id, name};
    }
    if (!made) {
      // Eight clashes in a row leave rc at SQLITE_DONE, which is no error, so a constraint error
      // is reported in its place.
      return Rollback(rc == SQLITE_DONE ? SQLITE_CONSTRAINT : rc, "sign-in");
    }
    AddNote(engine::Log::Level::Info, "games: made the cloud account " + out->id);
  }
  if (!Finish(&rc)) return Rollback(rc, "sign-in");
  return GamesStatus::Success;
}

GamesStatus CloudStore::ReportScore(const std::string& accountId, const std::string& board,
                                    std::int64_t value, std::int64_t nowMs) {
  if (GamesStatus s = EnsureOpen(); s != GamesStatus::Success) return s;
  // One statement commits by itself, so no explicit transaction is needed. A score that does not
  // beat the stored one also returns Success.
  Statement upsert(Prepare(kUpsertScore));
  if (!upsert || !upsert.Text(1, board) || !upsert.Text(2, accountId) || !upsert.Int(3, value) ||
      !upsert.Int(4, nowMs))
    return Failure(sqlite3_errcode(_db), "a score report");
  const int rc = upsert.Step();
  return rc == SQLITE_DONE ? GamesStatus::Success : Failure(rc, "a score report");
}

GamesStatus CloudStore::TopScores(const std::string& board, int limit,
                                  std::vector<CloudRankedScore>* out) {
  out->clear();
  if (GamesStatus s = EnsureOpen(); s != GamesStatus::Success) return s;
  Statement top(Prepare(kTopScores));
  // SQLite reads a negative limit as no limit, so such a value returns the whole board.
  if (!top || !top.Text(1, board) || !top.Int(2, limit))
    return Failure(sqlite3_errcode(_db), "loading scores");
  int rc;
  while ((rc = top.Step()) == SQLITE_ROW)
    out->push_back({CloudColumnText(top.get(), 0), CloudColumnText(top.get(), 1),
                    sqlite3_column_int64(top.get(), 2)});
  if (rc == SQLITE_DONE) return GamesStatus::Success;
  // A failure midway drops the rows read so far, so a partial ranking is not taken for a full one.
  out->clear();
  return Failure(rc, "loading scores");
}

GamesStatus CloudStore::Users(const std::vector<std::string>& ids, std::vector<UserProfile>* out) {
  out->clear();
  if (GamesStatus s = EnsureOpen(); s != GamesStatus::Success) return s;
  // Profiles come back in the order of ids. An id without an account is skipped, so out can be
  // shorter than ids and must not be matched to it by index.
  for (const auto& id : ids) {
    Statement find(Prepare(kSelectUser));
    if (!find || !find.Text(1, id)) return Failure(sqlite3_errcode(_db), "loading profiles");
    const int rc = find.Step();
    if (rc == SQLITE_ROW) {
      out->push_back({CloudColumnText(find.get(), 0), CloudColumnText(find.get(), 1)});
    } else if (rc != SQLITE_DONE) {
      out->clear();
      return Failure(rc, "loading profiles");
    }
  }
  return GamesStatus::Success;
}

GamesStatus CloudStore::BoardsWithScores(std::vector<std::string>* out) {
  out->clear();
  if (GamesStatus s = EnsureOpen(); s != GamesStatus::Success) return s;
  // Boards have no table of their own: a board is listed once a first score is stored under its
  // name.
  Statement boards(Prepare(kBoards));
  if (!boards) return Failure(sqlite3_errcode(_db), "listing leaderboards");
  int rc;
  while ((rc = boards.Step()) == SQLITE_ROW) out->push_back(CloudColumnText(boards.get(), 0));
  return rc == SQLITE_DONE ? GamesStatus::Success : Failure(rc, "listing leaderboards");
}

// A slot that does not exist is a success too, with only the filename set and no bytes. Pass null
// for bytes to get the metadata alone.
GamesStatus CloudStore::ReadSlot(const std::string& accountId, const std::string& name,
                                 SavedGameMetadata* meta, std::vector<std::uint8_t>* bytes) {
  *meta = {};
  meta->filename = name;
  if (bytes) bytes->clear();
  if (GamesStatus s = EnsureOpen(); s != GamesStatus::Success) return s;
  Statement find(Prepare(kSelectSlot));
  if (!find || !find.Text(1, accountId) || !find.Text(2, name))
    return Failure(sqlite3_errcode(_db), "reading a saved game");
  const int rc = find.Step();
  if (rc == SQLITE_ROW) {
    if (bytes) {
      const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(find.get(), 0));
      const int size = sqlite3_column_bytes(find.get(), 0);
      // The blob belongs to the statement and is gone after its reset, so it is copied here. A
      // zero-length blob comes back as a null pointer and leaves bytes empty.
      if (data && size > 0) bytes->assign(data, data + size);
    }
    meta->description = CloudColumnText(find.get(), 1);
    meta->lastModifiedMs = sqlite3_column_int64(find.get(), 2);
    return GamesStatus::Success;
  }
  return rc == SQLITE_DONE ? GamesStatus::Success : Failure(rc, "reading a saved game");
}

GamesStatus CloudStore::CommitSlot(const std::string& accountId, const std::string& name,
                                   const std::string& description,
                                   const std::vector<std::uint8_t>& bytes, std::int64_t nowMs,
                                   SavedGameMetadata* out) {
  if (GamesStatus s = EnsureOpen(); s != GamesStatus::Success) return s;
  int rc = SQLITE_OK;
  if (!Begin(&rc)) return Failure(rc, "saving a game");
  {
    Statement upsert(Prepare(kUpsertSlot));
    if (!upsert || !upsert.Text(1, accountId) || !upsert.Text(2, name) || !upsert.Blob(3, bytes) ||
        !upsert.Text(4, description) || !upsert.Int(5, nowMs)) {
      rc = sqlite3_errcode(_db);
    } else {
      rc = upsert.Step();
    }
  }
  // The scope above has already reset the statement, so nothing is still using it when the
  // transaction ends.
  if (rc != SQLITE_DONE) {
    return Rollback(rc, "saving a game");
  }
  // The hook runs with the new row written but not committed, so a process that stops here leaves
  // the earlier save in place.
  if (_commitHook) _commitHook();
  if (!Finish(&rc)) return Rollback(rc, "saving a game");
  *out = {};
  // The metadata is filled in only after the commit, so a failed save leaves the caller's copy as
  // it was.
  out->filename = name;
  out->description = description;
  out->lastModifiedMs = nowMs;
  return GamesStatus::Success;
}

}  // namespace sdk
