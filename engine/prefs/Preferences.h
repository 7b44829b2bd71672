#pragma once
// The game's typed key-value store, kept in one SQLite file that other tools read too:
// table prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value) with type 'int', 'float' or
// 'string'. Every change commits at once (a transaction's changes together) and survives
// the process dying right after it. A change the file refuses (disk full, the file locked
// by another program) is kept in memory, stays visible to reads, and is written again with
// the next change; SaveFailing() says so meanwhile.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// A stored key or value as it goes into a log line: on one line, cut after a few hundred
// characters with the full length noted.
std::string PrefForLog(std::string_view text);

class Preferences {
 public:
  // Opens or creates the store. ":memory:" gives a private in-memory store (tests).
  // A file that is not a store (not SQLite, a prefs table of another schema, or other tables
  // and no prefs table) is renamed aside to "<path>.broken-<YYYYMMDD-HHMMSS>" (a counter is
  // added when that name is taken) and a fresh store is created. When no file store can be
  // had (no folder, read-only, locked, in use by another game) the store lives in memory so
  // the game goes on, holding a copy of what the file holds when it can be read.
  explicit Preferences(const std::string& path);
  ~Preferences();  // writes what is still unsaved, if the file takes it now
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  // Absent key, or a value stored with another type, gives the caller's default. A stored
  // value that cannot be used (another type, NULL, a blob, out of range) is logged once per
  // key.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  // Each replaces whatever type was stored under the key. A null key is refused (logged).
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);  // NaN is refused: SQLite would store NULL
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  // The type column of the key ("int", "float", "string" or what another program wrote); empty
  // when absent. For tools that show any value: reading by the wrong type would log it.
  std::string TypeOf(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // The path the store was opened with, even when it fell back to memory.
  const std::string& Path() const;
  // True when nothing written here reaches a file (":memory:" or a fallback).
  bool InMemory() const;

  // True while changes do not reach the file: from a failed save until one succeeds, and for
  // the whole session when the store fell back to memory. Cheap: the game asks every frame.
  bool SaveFailing() const;
  // Changes accepted but not yet in the file.
  std::size_t UnsavedChanges() const;
  // Tries to write the unsaved changes now; true when none is left.
  bool Flush();

  // The store the game uses. The app sets it at start-up; when nothing was set, the first call
  // creates an in-memory store so code and tests never meet a null store.
  static Preferences& Current();
  static void SetCurrent(Preferences* prefs);  // nullptr: back to the lazy in-memory one

 private:
  friend class PrefsTransaction;

  enum class Stmt { Get, Set, Has, Delete, DeleteAll, Begin, Commit, Rollback, Count };
  struct Value {
    enum class Type { Int, Float, String } type = Type::Int;
    std::int64_t number = 0;
    double real = 0.0;
    std::string text;
  };
  // Changes not yet in the file; a key mapped to nullopt is deleted.
  struct Changes {
    bool clearAll = false;  // every key not listed here is gone
    std::map<std::string, std::optional<Value>, std::less<>> values;
    bool Empty() const { return !clearAll && values.empty(); }
    std::size_t Size() const { return values.size() + (clearAll ? 1 : 0); }
    void Put(std::string_view key, std::optional<Value> value);
    void Clear();
    void Absorb(Changes&& later);
  };
  // A row as stored: its type column and what the value column holds.
  struct Row {
    std::string type;
    int storage = 0;  // SQLite storage class of the value
    std::int64_t number = 0;
    double real = 0.0;
    std::string text;  // text values; blobs keep only their size
    std::size_t bytes = 0;
  };
  enum class Lookup { Absent, Found, Failed };

  void PrepareStatements();
  sqlite3_stmt* Statement(Stmt which) const;
  Lookup Find(std::string_view key, Row* row) const;
  void LogReadFailure(std::string_view key) const;
  void ReportUnusable(std::string_view key, const Row& row, std::string_view wanted,
                      const std::string& used) const;
  void Write(std::string_view key, std::optional<Value> value);
  // Transactions: the outermost end commits the changes or drops them.
  void Begin();
  bool End(bool commit);
  // Writes the unsaved changes in one SQLite transaction; the store's lock is held.
  bool FlushLocked();
  // One attempt: the unsaved changes in one SQLite transaction, rolled back on failure.
  bool WriteUnsaved(std::string* error);
  bool Step(Stmt which, std::string* error);

  std::string _path;
  sqlite3* _db = nullptr;
  int _claimFd = -1;
  bool _inMemory = false;
  bool _fileless = false;
  sqlite3_stmt* _stmts[static_cast<int>(Stmt::Count)] = {};
  // Recursive: a transaction holds it from start to end, so another thread's writes never
  // land in it, and the calls inside take it again.
  mutable std::recursive_mutex _mutex;
  mutable bool _readFailureLogged = false;
  mutable std::set<std::string, std::less<>> _unusableLogged;
  int _depth = 0;
  bool _abandoned = false;  // an inner scope ended without Commit: the whole one rolls back
  Changes _transaction;
  Changes _unsaved;
  int _lastFailure = 0;  // SQLite's code for the last failed step of a save
  std::atomic<bool> _saveFailing{false};
};

// Everything written to the store while one of these is alive commits together or not at all,
// and reads in the meantime see the writes. Scopes nest: an inner one joins the outer, and
// only the outermost writes to the file (one BEGIN IMMEDIATE ... COMMIT when it commits). A scope
// that ends without Commit() rolls back the whole transaction (the outer Commit then writes nothing
// and returns false), so an action cut short leaves the store as it was. Use one for every player
// action that writes several keys. Keep a scope short and on one thread: it holds the store's lock.
class PrefsTransaction {
 public:
  explicit PrefsTransaction(Preferences& prefs = Preferences::Current());
  ~PrefsTransaction();
  PrefsTransaction(const PrefsTransaction&) = delete;
  PrefsTransaction& operator=(const PrefsTransaction&) = delete;

  // Ends the scope keeping its writes. False when the transaction was rolled back; whether
  // the writes reached the file is the store's SaveFailing().
  bool Commit();

 private:
  Preferences& _prefs;
  bool _open = true;
};

}  // namespace engine
