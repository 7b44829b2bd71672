/*
 * Keeps typed key/value settings in SQLite behind two layers of changes in memory. Setters and
 * deletes collect in _transaction; when the outermost PrefsTransaction commits, they are folded
 * into _unsaved, and FlushLocked writes that as one SQL transaction. What cannot be written stays
 * in _unsaved for the next attempt. Reads go through both layers before the file, so they see
 * changes that are not saved yet. A transaction holds _mutex from Begin to End, and since
 * transactions nest and reads lock again inside them, the mutex has to be recursive.
 */
#include "engine/prefs/Preferences.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsFile.h"

namespace engine {
namespace {

constexpr const char* kMemoryPath = ":memory:";
constexpr int kBusyTimeoutMs = 2000;
// While saving fails, a locked file is not waited for again: every change would stall a frame.
constexpr int kOutageBusyTimeoutMs = 0;
constexpr std::size_t kLogCut = 300;
// Bad values are logged once per key; a store full of them must not grow this without end.
constexpr std::size_t kMaxUnusableLogged = 1000;

// Not owned. A store that is destroyed takes itself out, so Current() does not hand out a dead
// one.
std::atomic<Preferences*> gCurrent{nullptr};

// The view points into SQLite's own memory and ends with the next step or reset of the statement,
// so callers copy it.
std::string_view ColumnText(sqlite3_stmt* stmt, int column) {
  auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  if (!text) return {};
  return {text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))};
}

// A string_view may carry a null data pointer; SQLite would bind that as NULL, not "".
int BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
  // SQLITE_STATIC means SQLite makes no copy: the text must stay alive until the statement has run
  // and its bindings are cleared.
  return sqlite3_bind_text64(stmt, index, text.data() ? text.data() : "", text.size(),
                             SQLITE_STATIC, SQLITE_UTF8);
}

// Resets a cached statement when a call is done with it, so no read transaction stays open.
struct StatementUse {
  sqlite3_stmt* stmt;
  // Clearing the bindings also drops the pointers BindText left there, before the text they point
  // to goes away.
  ~StatementUse() {
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
  }
};

std::string Number(double value) {
  // Nine significant digits tell any two floats apart; 0.1f prints as 0.100000001.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.9g", value);
  return buffer;
}

}  // namespace

std::string PrefForLog(std::string_view text) {
  // A cut is moved to the start of a character: if a two-byte character begins at byte 299, byte
  // 300 is its continuation, so the cut moves back to 299.
  std::size_t cut = std::min(text.size(), kLogCut);
  // Whole UTF-8 characters only: back up over continuation bytes.
  if (cut < text.size()) {
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  }
  std::string out;
  out.reserve(cut + 24);
  for (char c : text.substr(0, cut)) {
    // Control characters, line breaks included, become '?', so a stored value cannot split a log
    // line. The cast keeps UTF-8 bytes, negative where char is signed, from counting as control
    // characters.
    out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
  }
  if (cut < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

// The last change to a key wins. An empty optional is kept as an entry of its own, because it
// stands for a deletion that must still reach the file.
void Preferences::Changes::Put(std::string_view key, std::optional<Value> value) {
  values.insert_or_assign(std::string(key), std::move(value));
}

void Preferences::Changes::Clear() {
  clearAll = false;
  values.clear();
}

// A later clear wipes what was collected before it: {a=1} absorbing "clear, then b=2" leaves the
// clear and {b=2}. Without the clear the result is {a=1, b=2}, and an earlier clear on this side
// stays set.
void Preferences::Changes::Absorb(Changes&& later) {
  if (later.clearAll) {
    clearAll = true;
    values = std::move(later.values);
  } else {
    for (auto& [key, value] : later.values) values.insert_or_assign(key, std::move(value));
  }
  // A moved-from map has no guaranteed content; clearing it makes `later` ready for use again.
  later.Clear();
}

Preferences::Preferences(const std::string& path) : _path(path) {
  prefsfile::OpenedStore store =
      path == kMemoryPath ? prefsfile::OpenMemory() : prefsfile::Open(path);
  _db = store.db;
  _claimFd = store.claimFd;
  _inMemory = path == kMemoryPath || store.fileless;
  _fileless = store.fileless;
  // A fileless store reports failing saves from the start, and FlushLocked puts the flag back to
  // _fileless even after a good write.
  _saveFailing = _fileless;
  PrepareStatements();
}

Preferences::~Preferences() {
  std::lock_guard lock(_mutex);
  Preferences* self = this;
  // Clears the pointer only if it still names this store; one installed since then stays.
  gCurrent.compare_exchange_strong(self, nullptr);
  if (!_unsaved.Empty()) {
    // A last try, waiting for a locked file as long as at any first attempt.
    if (_db) sqlite3_busy_timeout(_db, kBusyTimeoutMs);
    const std::size_t count = _unsaved.Size();
    if (!FlushLocked()) {
      Log::Error("prefs: " + std::to_string(count) + " changes could not be saved to " + _path +
                 " and are lost");
    }
  }
  // Statements go before the connection: with any left, sqlite3_close_v2 would put off the real
  // close, and the claim descriptor would be closed under a live connection.
  for (sqlite3_stmt*& stmt : _stmts) {
    sqlite3_finalize(stmt);
    stmt = nullptr;
  }
  sqlite3_close_v2(_db);
  // Only now: closing it earlier would drop SQLite's own locks on the file.
  if (_claimFd >= 0) close(_claimFd);
}

void Preferences::PrepareStatements() {
  if (!_db) return;
  // Indexed by Stmt, so the order must match the enumerators; the assert below checks only the
  // count.
  static constexpr const char* kSql[] = {
      "SELECT type, value FROM prefs WHERE key = ?1",
      "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)",
      "SELECT 1 FROM prefs WHERE key = ?1",
      "DELETE FROM prefs WHERE key = ?1",
      "DELETE FROM prefs",
      // Takes the write lock at once, so a busy file fails here rather than halfway through.
      "BEGIN IMMEDIATE",
      "COMMIT",
      "ROLLBACK",
  };
  static_assert(std::size(kSql) == static_cast<size_t>(Stmt::Count));
  for (size_t i = 0; i < std::size(kSql); ++i) {
    if (sqlite3_prepare_v3(_db, kSql[i], -1, SQLITE_PREPARE_PERSISTENT, &_stmts[i], nullptr) !=
        SQLITE_OK) {
      Log::Error("prefs: cannot prepare '" + std::string(kSql[i]) + "' on " + _path + ": " +
                 sqlite3_errmsg(_db));
      // A null statement makes reads return Failed and writes report an error, so one bad
      // statement does not stop the others from working.
      _stmts[i] = nullptr;
    }
  }
}

sqlite3_stmt* Preferences::Statement(Stmt which) const { return _stmts[static_cast<int>(which)]; }

void Preferences::LogReadFailure(std::string_view key) const {
  // Reads can happen every frame; one line is enough to diagnose.
  if (_readFailureLogged) return;
  _readFailureLogged = true;
  Log::Error("prefs: cannot read '" + PrefForLog(key) + "' from " + _path + ": " +
             (_db ? sqlite3_errmsg(_db) : "no database") + " (further read errors are not logged)");
}

// The newest layer that knows the key decides; the caller holds _mutex. A layer's own values are
// checked before its clearAll because they were set after the clear: with "DeleteAll, then a=1"
// still unsaved, a is found and b is absent, even if the file still has both. A null `row` asks
// only whether the key exists.
Preferences::Lookup Preferences::Find(std::string_view key, Row* row) const {
  if (!key.data()) return Lookup::Absent;  // a null key is never stored
  // The open transaction first, then what is waiting to be saved, then the file.
  for (const Changes* changes : {&_transaction, &_unsaved}) {
    auto it = changes->values.find(key);
    if (it != changes->values.end()) {
      // A pending deletion ends the search, as the file may still hold the old value.
      if (!it->second) return Lookup::Absent;
      if (row) {
        const Value& v = *it->second;
        // Pending values take the shape of a file row, so the getters check both the same way.
        switch (v.type) {
          case Value::Type::Int:
            *row = Row{"int", SQLITE_INTEGER, v.number, 0.0, {}, 0};
            break;
          case Value::Type::Float:
            *row = Row{"float", SQLITE_FLOAT, 0, v.real, {}, 0};
            break;
          case Value::Type::String:
            *row = Row{"string", SQLITE_TEXT, 0, 0.0, v.text, v.text.size()};
            break;
        }
      }
      return Lookup::Found;
    }
    if (changes->clearAll) return Lookup::Absent;
  }
  sqlite3_stmt* stmt = Statement(row ? Stmt::Get : Stmt::Has);
  if (!stmt) return Lookup::Failed;
  StatementUse use{stmt};
  BindText(stmt, 1, key);
  int rc = sqlite3_step(stmt);
  if (rc == SQLITE_DONE) return Lookup::Absent;
  if (rc != SQLITE_ROW) return Lookup::Failed;
  if (row) {
    row->type = std::string(ColumnText(stmt, 0));
    // Read before the calls below, which may convert the value; after a conversion the reported
    // type is undefined.
    row->storage = sqlite3_column_type(stmt, 1);
    row->number = sqlite3_column_int64(stmt, 1);
    row->real = sqlite3_column_double(stmt, 1);
    row->bytes = static_cast<std::size_t>(sqlite3_column_bytes(stmt, 1));
    row->text = row->storage == SQLITE_TEXT ? std::string(ColumnText(stmt, 1)) : std::string();
  }
  return Lookup::Found;
}

void Preferences::ReportUnusable(std::string_view key, const Row& row, std::string_view wanted,
                                 const std::string& used) const {
  if (_unusableLogged.size() >= kMaxUnusableLogged || _unusableLogged.contains(key)) return;
  // Counted before the message is built, so the report that fills the set is the one that says no
  // more will follow.
  _unusableLogged.emplace(key);
  std::string stored;
  switch (row.storage) {
    case SQLITE_INTEGER:
      stored = "integer " + std::to_string(row.number);
      break;
    case SQLITE_FLOAT:
      stored = "real " + Number(row.real);
      break;
    case SQLITE_TEXT:
      stored = "text '" + PrefForLog(row.text) + "'";
      break;
    case SQLITE_BLOB:
      stored = "a blob of " + std::to_string(row.bytes) + " bytes";
      break;
    default:
      stored = "NULL";
      break;
  }
  Log::Warning("prefs: '" + PrefForLog(key) + "' is unusable as " + std::string(wanted) +
               " (stored: type '" + PrefForLog(row.type) + "', " + stored + "); using " + used +
               (_unusableLogged.size() == kMaxUnusableLogged
                    ? " (no further unusable values are logged)"
                    : ""));
}

// The type name and SQLite's storage class must both fit. A stored 3000000000 is reported and
// gives the default instead of wrapping. A missing key gives the default silently, a failed read
// logs first.
int Preferences::GetInt(std::string_view key, int defaultValue) const {
  std::lock_guard lock(_mutex);
  Row row;
  Lookup found = Find(key, &row);
  if (found == Lookup::Failed) LogReadFailure(key);
  if (found != Lookup::Found) return defaultValue;
  if (row.type == "int" && row.storage == SQLITE_INTEGER &&
      row.number >= std::numeric_limits<int>::min() &&
      row.number <= std::numeric_limits<int>::max()) {
    return static_cast<int>(row.number);
  }
  ReportUnusable(key, row, "an int", "the default " + std::to_string(defaultValue));
  return defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
  std::lock_guard lock(_mutex);
  Row row;
  Lookup found = Find(key, &row);
  if (found == Lookup::Failed) LogReadFailure(key);
  if (found != Lookup::Found) return defaultValue;
  // Other writers may store a whole-number float as an integer.
  const double value = row.storage == SQLITE_INTEGER ? static_cast<double>(row.number) : row.real;
  // Refuses a finite value too large for a float, such as 1e39, whose conversion would be
  // undefined. Infinity passes.
  if (row.type == "float" && (row.storage == SQLITE_FLOAT || row.storage == SQLITE_INTEGER) &&
      !(std::isfinite(value) && std::fabs(value) > FLT_MAX)) {
    return static_cast<float>(value);
  }
  ReportUnusable(key, row, "a float", "the default " + Number(defaultValue));
  return defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
  std::lock_guard lock(_mutex);
  Row row;
  Lookup found = Find(key, &row);
  if (found == Lookup::Failed) LogReadFailure(key);
  if (found != Lookup::Found) return std::string(defaultValue);
  if (row.type == "string" && row.storage == SQLITE_TEXT) return std::move(row.text);
  ReportUnusable(key, row, "a string", "the default '" + PrefForLog(defaultValue) + "'");
  return std::string(defaultValue);
}

// Says only that a row exists: a key whose value has the wrong type counts, though the getters
// return their default for it.
bool Preferences::HasKey(std::string_view key) const {
  std::lock_guard lock(_mutex);
  Lookup found = Find(key, nullptr);
  if (found == Lookup::Failed) LogReadFailure(key);
  return found == Lookup::Found;
}

// Gives the type name as stored, which need not be one the getters accept; empty when the key is
// absent or the read failed.
std::string Preferences::TypeOf(std::string_view key) const {
  std::lock_guard lock(_mutex);
  Row row;
  Lookup found = Find(key, &row);
  if (found == Lookup::Failed) LogReadFailure(key);
  return found == Lookup::Found ? row.type : std::string();
}

void Preferences::Write(std::string_view key, std::optional<Value> value) {
  // Bound as SQL NULL it would make a row no reader can find.
  if (!key.data()) {
    Log::Warning("prefs: a change without a key was refused");
    return;
  }
  // Alone, this transaction is the outermost, so the change is written at once. Inside a caller's
  // transaction it only joins it: ten setters there cost one SQL commit, not ten.
  PrefsTransaction change(*this);
  _transaction.Put(key, std::move(value));
  change.Commit();
}

void Preferences::SetInt(std::string_view key, int value) {
  Write(key, Value{Value::Type::Int, value, 0.0, {}});
}

void Preferences::SetFloat(std::string_view key, float value) {
  // SQLite stores a bound NaN as NULL, which GetFloat could not use.
  if (std::isnan(value)) {
    Log::Warning("prefs: refusing to save NaN under '" + PrefForLog(key) + "'");
    return;
  }
  Write(key, Value{Value::Type::Float, 0, value, {}});
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  Write(key, Value{Value::Type::String, 0, 0.0, std::string(value)});
}

void Preferences::DeleteKey(std::string_view key) { Write(key, std::nullopt); }

void Preferences::DeleteAll() {
  PrefsTransaction change(*this);
  // Values set earlier in an open transaction must go as well, since WriteUnsaved writes values
  // after the delete. Those set later survive.
  _transaction.values.clear();
  _transaction.clearAll = true;
  change.Commit();
}

const std::string& Preferences::Path() const { return _path; }

bool Preferences::InMemory() const { return _inMemory; }

// Takes no lock, so it can be asked while another thread is in a slow write.
bool Preferences::SaveFailing() const { return _saveFailing.load(std::memory_order_relaxed); }

std::size_t Preferences::UnsavedChanges() const {
  std::lock_guard lock(_mutex);
  return _unsaved.Size();
}

// Changes in a transaction that is still open are not in _unsaved yet, so they are not written
// here.
bool Preferences::Flush() {
  std::lock_guard lock(_mutex);
  return FlushLocked();
}

// Returns with the mutex held, so End must follow on the same thread, and other threads wait until
// then.
void Preferences::Begin() {
  _mutex.lock();
  ++_depth;
}

// One abandoned level spoils the whole nest: if an inner transaction ends without a commit, the
// outer Commit returns false and nothing is kept. True means kept, not saved; a failed write still
// returns true because the changes wait in _unsaved.
bool Preferences::End(bool commit) {
  if (!commit) _abandoned = true;
  bool kept = !_abandoned;
  if (--_depth == 0) {
    if (_abandoned) {
      _transaction.Clear();
      _abandoned = false;
    } else if (!_transaction.Empty()) {
      _unsaved.Absorb(std::move(_transaction));
      FlushLocked();
    }
  }
  _mutex.unlock();
  return kept;
}

bool Preferences::Step(Stmt which, std::string* error) {
  sqlite3_stmt* stmt = Statement(which);
  if (!stmt) {
    if (error) *error = "the store has no working database";
    return false;
  }
  StatementUse use{stmt};
  const int rc = sqlite3_step(stmt);
  if (rc == SQLITE_DONE) return true;
  // The rollback passes no error pointer, so it cannot overwrite the message and code of the
  // failure that caused it.
  if (error) {
    *error = sqlite3_errmsg(_db);
    _lastFailure = rc;
  }
  return false;
}

// Writes everything or nothing and leaves _unsaved alone, so the caller can simply run it again.
bool Preferences::WriteUnsaved(std::string* error) {
  bool ok = Step(Stmt::Begin, error);
  // Must come before the values, which were set after the clear.
  if (ok && _unsaved.clearAll) ok = Step(Stmt::DeleteAll, error);
  for (const auto& [key, value] : _unsaved.values) {
    if (!ok) break;
    if (!value) {
      // With no statement there is nothing to bind to; Step then reports the error.
      sqlite3_stmt* stmt = Statement(Stmt::Delete);
      if (stmt) BindText(stmt, 1, key);
      ok = Step(Stmt::Delete, error);
      continue;
    }
    sqlite3_stmt* stmt = Statement(Stmt::Set);
    if (stmt) {
      BindText(stmt, 1, key);
      switch (value->type) {
        case Value::Type::Int:
          BindText(stmt, 2, "int");
          sqlite3_bind_int64(stmt, 3, value->number);
          break;
        case Value::Type::Float:
          BindText(stmt, 2, "float");
          sqlite3_bind_double(stmt, 3, value->real);
          break;
        case Value::Type::String:
          BindText(stmt, 2, "string");
          BindText(stmt, 3, value->text);
          break;
      }
    }
    ok = Step(Stmt::Set, error);
  }
  // A failed commit can leave the transaction open, and the next BEGIN would then fail, hence the
  // rollback below.
  if (ok) ok = Step(Stmt::Commit, error);
  // Some errors (a full disk) end the transaction by themselves.
  if (!ok && _db && !sqlite3_get_autocommit(_db)) Step(Stmt::Rollback, nullptr);
  return ok;
}

bool Preferences::FlushLocked() {
  if (_unsaved.Empty()) return true;
  std::string error;
  _lastFailure = SQLITE_OK;
  bool ok = WriteUnsaved(&error);
  // The low byte of an extended SQLite code is the primary code, so variants of "full" match as
  // well.
  if (!ok && _db && (_lastFailure & 0xff) == SQLITE_FULL) {
    // The write-ahead log keeps the room of earlier commits until a checkpoint; on a full disk
    // that room is what is missing. Give it back and try once more.
    sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    ok = WriteUnsaved(&error);
  }
  if (!ok) {
    // exchange returns the former state, so only the first failure of an outage logs and drops the
    // wait for locks.
    if (!_saveFailing.exchange(true) && !_fileless) {
      Log::Error("prefs: cannot save to " + _path + ": " + error + "; " +
                 std::to_string(_unsaved.Size()) +
                 " changes are kept and written with the next change (not logged again until "
                 "saving works)");
      if (_db) sqlite3_busy_timeout(_db, kOutageBusyTimeoutMs);
    }
    return false;
  }
  const std::size_t written = _unsaved.Size();
  _unsaved.Clear();
  if (_saveFailing && !_fileless) {
    Log::Info("prefs: saving to " + _path + " works again (" + std::to_string(written) +
              " kept changes written)");
    sqlite3_busy_timeout(_db, kBusyTimeoutMs);
  }
  // From here a new outage is logged again.
  _saveFailing = _fileless;
  return true;
}

Preferences& Preferences::Current() {
  if (Preferences* current = gCurrent.load()) return *current;
  // Created on first use and not put into gCurrent, so a store installed later takes over. Values
  // written here before that are not carried across.
  static Preferences lazy(kMemoryPath);
  return lazy;
}

// The caller keeps ownership; null brings back the in-memory store.
void Preferences::SetCurrent(Preferences* prefs) { gCurrent.store(prefs); }

PrefsTransaction::PrefsTransaction(Preferences& prefs) : _prefs(prefs) { _prefs.Begin(); }

PrefsTransaction::~PrefsTransaction() {
  // Leaving the scope without Commit, by an early return or an exception, abandons the changes.
  if (_open) _prefs.End(false);
}

bool PrefsTransaction::Commit() {
  if (!_open) return false;
  // Set before End so that neither a second Commit nor the destructor ends it twice, which would
  // unlock the mutex once too often.
  _open = false;
  return _prefs.End(true);
}

}  // namespace engine
