#include "engine/prefs/Preferences.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <stdio.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <iterator>
#include <limits>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kMemoryPath = ":memory:";
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)";
// Another process (a second game, a tool) may hold the file for a moment.
constexpr int kBusyTimeoutMs = 2000;

std::atomic<Preferences*> gCurrent{nullptr};

// Keys and values come from outside; keep log lines on one line and of sane length.
std::string Printable(std::string_view text) {
  constexpr size_t kMax = 80;
  std::string out;
  for (char c : text.substr(0, kMax)) {
    out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
  }
  if (text.size() > kMax) out += "...";
  return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] + 32) : a[i];
    char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] + 32) : b[i];
    if (x != y) return false;
  }
  return true;
}

std::string_view ColumnText(sqlite3_stmt* stmt, int column) {
  auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  if (!text) return {};
  return {text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))};
}

// A string_view may carry a null data pointer; SQLite would bind that as NULL, not "".
int BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
  return sqlite3_bind_text64(stmt, index, text.data() ? text.data() : "", text.size(),
                             SQLITE_STATIC, SQLITE_UTF8);
}

// Resets a cached statement when a call is done with it, so no read transaction stays open.
struct StatementUse {
  sqlite3_stmt* stmt;
  ~StatementUse() {
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
  }
};

bool IsDamage(int rc) {
  rc &= 0xff;
  return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
}

enum class Opened { Ok, ReadOnly, Broken, Failed };

struct OpenAttempt {
  Opened result = Opened::Failed;
  sqlite3* db = nullptr;
  std::string reason;
};

// Checks the prefs table without writing anything, so a foreign file is left as it was.
// Sets *present to whether the table exists.
Opened CheckSchema(sqlite3* db, bool* present, std::string* reason) {
  *present = false;
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(
      db, "SELECT type FROM sqlite_master WHERE name = 'prefs' COLLATE NOCASE", -1, &stmt, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
      *present = true;
      std::string type(ColumnText(stmt, 0));
      rc = SQLITE_DONE;  // names are unique regardless of case: one row at most
      if (type != "table") {
        *reason = "'prefs' is a " + type + ", not a table";
        sqlite3_finalize(stmt);
        return Opened::Broken;
      }
    }
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) {
    *reason = sqlite3_errmsg(db);
    return IsDamage(rc) ? Opened::Broken : Opened::Failed;
  }
  if (!*present) return Opened::Ok;

  rc = sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &stmt, nullptr);
  if (rc != SQLITE_OK) {
    *reason = sqlite3_errmsg(db);
    return IsDamage(rc) ? Opened::Broken : Opened::Failed;
  }
  struct Expected {
    const char* name;
    bool textType;
    bool notNull;
    bool primaryKey;
  };
  static constexpr Expected kColumns[] = {
      {"key", true, false, true}, {"type", true, true, false}, {"value", false, false, false}};
  size_t count = 0;
  bool match = true;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    if (count >= std::size(kColumns)) {
      match = false;
      ++count;
      continue;
    }
    const Expected& want = kColumns[count++];
    std::string_view type = ColumnText(stmt, 2);
    // The value column must not convert what it is given: no declared affinity.
    bool typeOk =
        want.textType ? EqualsNoCase(type, "TEXT") : (type.empty() || EqualsNoCase(type, "BLOB"));
    bool notNullOk = !want.notNull || sqlite3_column_int(stmt, 3) != 0;
    bool keyOk = (sqlite3_column_int(stmt, 5) != 0) == want.primaryKey;
    if (!EqualsNoCase(ColumnText(stmt, 1), want.name) || !typeOk || !notNullOk || !keyOk) {
      match = false;
    }
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) {
    *reason = sqlite3_errmsg(db);
    return IsDamage(rc) ? Opened::Broken : Opened::Failed;
  }
  if (!match || count != std::size(kColumns)) {
    *reason = "its prefs table has another schema";
    return Opened::Broken;
  }
  return Opened::Ok;
}

// Damaged pages would otherwise surface later as failed reads and writes; a damaged key index
// (which only the full check sees) as saved values silently not found.
Opened CheckIntegrity(sqlite3* db, std::string* reason) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &stmt, nullptr);
  Opened result = Opened::Ok;
  if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) {
    std::string_view verdict = ColumnText(stmt, 0);
    if (verdict != "ok") {
      *reason = "damaged: " + std::string(verdict);
      result = Opened::Broken;
    }
  } else {
    *reason = sqlite3_errmsg(db);
    result = IsDamage(rc) ? Opened::Broken : Opened::Failed;
  }
  sqlite3_finalize(stmt);
  return result;
}

Opened Configure(sqlite3* db, bool tablePresent, std::string* reason) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &stmt, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) {
    std::string mode(ColumnText(stmt, 0));
    if (!EqualsNoCase(mode, "wal")) {
      Log::Warning("prefs: journal mode stays '" + mode + "' (WAL not available here)");
    }
    rc = SQLITE_OK;
  }
  sqlite3_finalize(stmt);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK && !tablePresent)
    rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) return Opened::Ok;
  *reason = sqlite3_errmsg(db);
  if ((rc & 0xff) == SQLITE_READONLY) return Opened::ReadOnly;
  return IsDamage(rc) ? Opened::Broken : Opened::Failed;
}

OpenAttempt OpenFileStore(const std::string& path) {
  OpenAttempt attempt;
  int rc =
      sqlite3_open_v2(path.c_str(), &attempt.db,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    attempt.reason = attempt.db ? sqlite3_errmsg(attempt.db) : sqlite3_errstr(rc);
    attempt.result = Opened::Failed;
  } else {
    sqlite3_busy_timeout(attempt.db, kBusyTimeoutMs);
    bool present = false;
    attempt.result = CheckSchema(attempt.db, &present, &attempt.reason);
    if (attempt.result == Opened::Ok) {
      attempt.result = CheckIntegrity(attempt.db, &attempt.reason);
    }
    if (attempt.result == Opened::Ok) {
      attempt.result = sqlite3_db_readonly(attempt.db, "main") == 1
                           ? Opened::ReadOnly
                           : Configure(attempt.db, present, &attempt.reason);
    }
  }
  if (attempt.result != Opened::Ok && attempt.result != Opened::ReadOnly) {
    sqlite3_close_v2(attempt.db);
    attempt.db = nullptr;
  }
  return attempt;
}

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

bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

std::string TimeStamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
  return buffer;
}

// Moves the file, and the journal files SQLite keeps beside it, out of the way. A stale
// write-ahead log left next to a fresh store would be replayed into it.
bool MoveAside(const std::string& path, std::string* aside, std::string* error) {
  static constexpr const char* kSidecars[] = {"-wal", "-shm", "-journal"};
  const std::string base = path + ".broken-" + TimeStamp();
  for (int n = 0; n < 10000; ++n) {
    std::string candidate = n == 0 ? base : base + "-" + std::to_string(n);
    bool taken = false;
    for (const char* suffix : kSidecars) taken = taken || Exists(candidate + suffix);
    if (taken) continue;
    if (RenameNoReplace(path, candidate) != 0) {
      if (errno == EEXIST) continue;
      *error = std::strerror(errno);
      return false;
    }
    for (const char* suffix : kSidecars) {
      if (Exists(path + suffix) && rename((path + suffix).c_str(), (candidate + suffix).c_str())) {
        Log::Warning("prefs: could not move " + path + suffix + " aside: " + std::strerror(errno));
      }
    }
    *aside = candidate;
    return true;
  }
  *error = "no free name";
  return false;
}

}  // namespace

Preferences::Preferences(const std::string& path) : _path(path) {
  if (path == kMemoryPath) {
    OpenMemory();
    PrepareStatements();
    return;
  }
  OpenAttempt attempt = OpenFileStore(path);
  if (attempt.result == Opened::Broken) {
    std::string aside, error;
    if (MoveAside(path, &aside, &error)) {
      Log::Error("prefs: " + path + " is not a usable preferences store (" + attempt.reason +
                 "); moved it to " + aside + " and started a fresh store");
      attempt = OpenFileStore(path);
    } else {
      attempt.reason += "; could not move it aside: " + error + "; the file is left untouched";
      attempt.result = Opened::Failed;
    }
  }
  switch (attempt.result) {
    case Opened::Ok:
      _db = attempt.db;
      break;
    case Opened::ReadOnly: {
      // Keep the saved settings readable; changes this session are not kept.
      Log::Error("prefs: " + path + " cannot be written (" +
                 (attempt.reason.empty() ? std::string("read-only") : attempt.reason) +
                 "); settings changed this session will not be saved");
      OpenMemory();
      if (_db) {
        if (sqlite3_backup* backup = sqlite3_backup_init(_db, "main", attempt.db, "main")) {
          sqlite3_backup_step(backup, -1);
          sqlite3_backup_finish(backup);
        }
        sqlite3_exec(_db, kCreateTable, nullptr, nullptr, nullptr);
      }
      sqlite3_close_v2(attempt.db);
      break;
    }
    case Opened::Broken:
    case Opened::Failed:
      Log::Error("prefs: cannot open " + path + " (" + attempt.reason +
                 "); settings this session stay in memory");
      OpenMemory();
      break;
  }
  PrepareStatements();
}

Preferences::~Preferences() {
  Preferences* self = this;
  gCurrent.compare_exchange_strong(self, nullptr);
  for (sqlite3_stmt*& stmt : _stmts) {
    sqlite3_finalize(stmt);
    stmt = nullptr;
  }
  sqlite3_close_v2(_db);
}

void Preferences::OpenMemory() {
  _inMemory = true;
  int rc = sqlite3_open_v2(
      kMemoryPath, &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_exec(_db, kCreateTable, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    Log::Error(std::string("prefs: cannot create an in-memory store: ") + sqlite3_errstr(rc));
    sqlite3_close_v2(_db);
    _db = nullptr;
  }
}

void Preferences::PrepareStatements() {
  if (!_db) return;
  static constexpr const char* kSql[] = {
      "SELECT type, value FROM prefs WHERE key = ?1",
      "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)",
      "SELECT 1 FROM prefs WHERE key = ?1",
      "DELETE FROM prefs WHERE key = ?1",
      "DELETE FROM prefs",
  };
  static_assert(std::size(kSql) == static_cast<size_t>(Stmt::Count));
  for (size_t i = 0; i < std::size(kSql); ++i) {
    if (sqlite3_prepare_v3(_db, kSql[i], -1, SQLITE_PREPARE_PERSISTENT, &_stmts[i], nullptr) !=
        SQLITE_OK) {
      Log::Error("prefs: cannot prepare '" + std::string(kSql[i]) + "' on " + _path + ": " +
                 sqlite3_errmsg(_db));
      _stmts[i] = nullptr;
    }
  }
}

sqlite3_stmt* Preferences::Statement(Stmt which) const { return _stmts[static_cast<int>(which)]; }

void Preferences::LogReadFailure(std::string_view key) const {
  // Reads can happen every frame; one line is enough to diagnose.
  if (_readFailureLogged) return;
  _readFailureLogged = true;
  Log::Error("prefs: cannot read '" + Printable(key) + "' from " + _path + ": " +
             sqlite3_errmsg(_db) + " (further read errors are not logged)");
}

bool Preferences::Execute(sqlite3_stmt* stmt, std::string_view what, std::string_view key) {
  int rc = sqlite3_step(stmt);
  if (rc == SQLITE_DONE) return true;
  Log::Error("prefs: cannot " + std::string(what) + " '" + Printable(key) + "' in " + _path + ": " +
             sqlite3_errmsg(_db));
  return false;
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
  std::lock_guard lock(_mutex);
  sqlite3_stmt* stmt = Statement(Stmt::Get);
  if (!stmt) return defaultValue;
  StatementUse use{stmt};
  BindText(stmt, 1, key);
  int rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) {
    if (ColumnText(stmt, 0) != "int" || sqlite3_column_type(stmt, 1) != SQLITE_INTEGER) {
      return defaultValue;
    }
    sqlite3_int64 value = sqlite3_column_int64(stmt, 1);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
      return defaultValue;
    }
    return static_cast<int>(value);
  }
  if (rc != SQLITE_DONE) LogReadFailure(key);
  return defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
  std::lock_guard lock(_mutex);
  sqlite3_stmt* stmt = Statement(Stmt::Get);
  if (!stmt) return defaultValue;
  StatementUse use{stmt};
  BindText(stmt, 1, key);
  int rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) {
    int column = sqlite3_column_type(stmt, 1);
    // Other writers may store a whole-number float as an integer.
    if (ColumnText(stmt, 0) != "float" || (column != SQLITE_FLOAT && column != SQLITE_INTEGER)) {
      return defaultValue;
    }
    double value = sqlite3_column_double(stmt, 1);
    if (std::isfinite(value) && std::fabs(value) > FLT_MAX) return defaultValue;
    return static_cast<float>(value);
  }
  if (rc != SQLITE_DONE) LogReadFailure(key);
  return defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
  std::lock_guard lock(_mutex);
  sqlite3_stmt* stmt = Statement(Stmt::Get);
  if (!stmt) return std::string(defaultValue);
  StatementUse use{stmt};
  BindText(stmt, 1, key);
  int rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) {
    if (ColumnText(stmt, 0) != "string" || sqlite3_column_type(stmt, 1) != SQLITE_TEXT) {
      return std::string(defaultValue);
    }
    return std::string(ColumnText(stmt, 1));
  }
  if (rc != SQLITE_DONE) LogReadFailure(key);
  return std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) {
  std::lock_guard lock(_mutex);
  sqlite3_stmt* stmt = Statement(Stmt::Set);
  if (!stmt) return;
  StatementUse use{stmt};
  BindText(stmt, 1, key);
  BindText(stmt, 2, "int");
  sqlite3_bind_int64(stmt, 3, value);
  Execute(stmt, "save", key);
}

void Preferences::SetFloat(std::string_view key, float value) {
  if (std::isnan(value)) {
    Log::Warning("prefs: refusing to save NaN under '" + Printable(key) + "'");
    return;
  }
  std::lock_guard lock(_mutex);
  sqlite3_stmt* stmt = Statement(Stmt::Set);
  if (!stmt) return;
  StatementUse use{stmt};
  BindText(stmt, 1, key);
  BindText(stmt, 2, "float");
  sqlite3_bind_double(stmt, 3, value);
  Execute(stmt, "save", key);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  std::lock_guard lock(_mutex);
  sqlite3_stmt* stmt = Statement(Stmt::Set);
  if (!stmt) return;
  StatementUse use{stmt};
  BindText(stmt, 1, key);
  BindText(stmt, 2, "string");
  BindText(stmt, 3, value);
  Execute(stmt, "save", key);
}

bool Preferences::HasKey(std::string_view key) const {
  std::lock_guard lock(_mutex);
  sqlite3_stmt* stmt = Statement(Stmt::Has);
  if (!stmt) return false;
  StatementUse use{stmt};
  BindText(stmt, 1, key);
  int rc = sqlite3_step(stmt);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) LogReadFailure(key);
  return rc == SQLITE_ROW;
}

void Preferences::DeleteKey(std::string_view key) {
  std::lock_guard lock(_mutex);
  sqlite3_stmt* stmt = Statement(Stmt::Delete);
  if (!stmt) return;
  StatementUse use{stmt};
  BindText(stmt, 1, key);
  Execute(stmt, "delete", key);
}

void Preferences::DeleteAll() {
  std::lock_guard lock(_mutex);
  sqlite3_stmt* stmt = Statement(Stmt::DeleteAll);
  if (!stmt) return;
  StatementUse use{stmt};
  Execute(stmt, "delete", "every key");
}

const std::string& Preferences::Path() const { return _path; }

bool Preferences::InMemory() const { return _inMemory; }

Preferences& Preferences::Current() {
  if (Preferences* current = gCurrent.load()) return *current;
  static Preferences lazy(kMemoryPath);
  return lazy;
}

void Preferences::SetCurrent(Preferences* prefs) { gCurrent.store(prefs); }

}  // namespace engine
