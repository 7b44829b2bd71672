#include "engine/prefs/PrefsFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <iterator>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/prefs/BrokenStore.h"

namespace engine::prefsfile {

const char* const kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)";

namespace {

constexpr const char* kMemoryPath = ":memory:";
// Another process (a tool) may hold the file for a moment.
constexpr int kBusyTimeoutMs = 2000;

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
  // Every schema object, the prefs table first: a database that holds other things but no
  // prefs table belongs to someone else and must not get one added.
  int rc = sqlite3_prepare_v2(db,
                              "SELECT name = 'prefs' COLLATE NOCASE, type FROM sqlite_master "
                              "ORDER BY name = 'prefs' COLLATE NOCASE DESC LIMIT 1",
                              -1, &stmt, nullptr);
  bool foreign = false;
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
      *present = sqlite3_column_int(stmt, 0) != 0;
      foreign = !*present;
      std::string type(ColumnText(stmt, 1));
      rc = SQLITE_DONE;  // names are unique regardless of case: one row at most
      if (*present && type != "table") {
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
  if (foreign) {
    *reason = "it holds other tables but no prefs table";
    return Opened::Broken;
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
  } else if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) {
    // Another program is writing: the rollback journal commits atomically too, so keep the
    // file rather than give the session up to memory.
    Log::Warning(std::string("prefs: journal mode stays as it is for now (") + sqlite3_errmsg(db) +
                 "); WAL is tried again at the next start");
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

enum class Claim { Held, InUse, Unavailable };

// An exclusive flock on the store file, held while the store is open. SQLite's own locks
// last one transaction; this one tells a second game that the store is someone's.
Claim ClaimFile(const std::string& path, int* fd) {
  *fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (*fd < 0) *fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  // No descriptor (no folder, a directory...): opening the store will say what is wrong.
  if (*fd < 0) return Claim::Unavailable;
  if (flock(*fd, LOCK_EX | LOCK_NB) == 0) return Claim::Held;
  const bool inUse = errno == EWOULDBLOCK;
  close(*fd);
  *fd = -1;
  return inUse ? Claim::InUse : Claim::Unavailable;
}

void CloseClaim(int* fd) {
  if (*fd >= 0) close(*fd);
  *fd = -1;
}

// Copies a readable store into a fresh in-memory one, so saved settings still apply.
OpenedStore CopyIntoMemory(sqlite3* source) {
  OpenedStore store = OpenMemory();
  if (store.db && source) {
    if (sqlite3_backup* backup = sqlite3_backup_init(store.db, "main", source, "main")) {
      sqlite3_backup_step(backup, -1);
      sqlite3_backup_finish(backup);
    }
    sqlite3_exec(store.db, kCreateTable, nullptr, nullptr, nullptr);
  }
  store.fileless = true;
  return store;
}

// A second game on the same folder: reads what the first has saved, writes nothing to it.
OpenedStore CopyStoreInUse(const std::string& path) {
  sqlite3* source = nullptr;
  std::string reason;
  bool present = false;
  bool usable = false;
  if (sqlite3_open_v2(path.c_str(), &source, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) ==
      SQLITE_OK) {
    sqlite3_busy_timeout(source, kBusyTimeoutMs);
    usable = CheckSchema(source, &present, &reason) == Opened::Ok && present;
  }
  Log::Error("prefs: " + path +
             " is in use by another game on this data folder; this one plays with " +
             (usable ? "a copy of the saved settings" : "default settings") + " and saves nothing");
  OpenedStore store = CopyIntoMemory(usable ? source : nullptr);
  sqlite3_close_v2(source);
  return store;
}

}  // namespace

OpenedStore OpenMemory() {
  OpenedStore store;
  int rc =
      sqlite3_open_v2(kMemoryPath, &store.db,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_exec(store.db, kCreateTable, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    Log::Error(std::string("prefs: cannot create an in-memory store: ") + sqlite3_errstr(rc));
    sqlite3_close_v2(store.db);
    store.db = nullptr;
  }
  return store;
}

OpenedStore Open(const std::string& path) {
  int claimFd = -1;
  Claim claim = ClaimFile(path, &claimFd);
  if (claim == Claim::InUse) return CopyStoreInUse(path);
  OpenAttempt attempt = OpenFileStore(path);
  if (attempt.result == Opened::Broken) {
    std::string aside, error;
    if (MoveStoreAside(path, "prefs", &aside, &error)) {
      Log::Error("prefs: " + path + " is not a usable preferences store (" + attempt.reason +
                 "); moved it to " + aside + " and started a fresh store");
      // The claim went with the old file; the fresh one needs its own.
      CloseClaim(&claimFd);
      claim = ClaimFile(path, &claimFd);
      if (claim == Claim::InUse) return CopyStoreInUse(path);
      attempt = OpenFileStore(path);
    } else {
      attempt.reason += "; could not move it aside: " + error + "; the file is left untouched";
      attempt.result = Opened::Failed;
    }
  }
  OpenedStore store;
  switch (attempt.result) {
    case Opened::Ok:
      store.db = attempt.db;
      store.claimFd = claimFd;
      return store;
    case Opened::ReadOnly:
      // Keep the saved settings readable; changes this session are not kept.
      Log::Error("prefs: " + path + " cannot be written (" +
                 (attempt.reason.empty() ? std::string("read-only") : attempt.reason) +
                 "); settings changed this session will not be saved");
      store = CopyIntoMemory(attempt.db);
      sqlite3_close_v2(attempt.db);
      break;
    case Opened::Broken:
    case Opened::Failed:
      Log::Error("prefs: cannot open " + path + " (" + attempt.reason +
                 "); settings this session stay in memory");
      store = OpenMemory();
      store.fileless = true;
      break;
  }
  CloseClaim(&claimFd);
  return store;
}

}  // namespace engine::prefsfile
