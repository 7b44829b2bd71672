#pragma once
// The game's typed key-value store, kept in one SQLite file that other tools read too:
// table prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value) with type 'int', 'float' or
// 'string'. Every write commits at once and survives the process dying right after it.
#include <mutex>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Preferences {
 public:
  // Opens or creates the store. ":memory:" gives a private in-memory store (tests).
  // A file that is not a SQLite database, or whose prefs table has another schema, is renamed
  // aside to "<path>.broken-<YYYYMMDD-HHMMSS>" (a counter is added when that name is taken) and
  // a fresh store is created. When no file store can be had at all, the store lives in memory
  // so the game goes on; a read-only file is then loaded into that memory store.
  explicit Preferences(const std::string& path);
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  // Absent key, or a value stored with another type, gives the caller's default.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  // Each replaces whatever type was stored under the key. A failed write logs an error and
  // leaves the old value.
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);  // NaN is refused: SQLite would store NULL
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // The path the store was opened with, even when it fell back to memory.
  const std::string& Path() const;
  // True when nothing written here reaches a file (":memory:" or a fallback).
  bool InMemory() const;

  // The store the game uses. The app sets it at start-up; when nothing was set, the first call
  // creates an in-memory store so code and tests never meet a null store.
  static Preferences& Current();
  static void SetCurrent(Preferences* prefs);  // nullptr: back to the lazy in-memory one

 private:
  enum class Stmt { Get, Set, Has, Delete, DeleteAll, Count };

  void OpenMemory();
  void PrepareStatements();
  sqlite3_stmt* Statement(Stmt which) const;
  // Steps a bound write statement and resets it; logs and returns false on failure.
  bool Execute(sqlite3_stmt* stmt, std::string_view what, std::string_view key);
  void LogReadFailure(std::string_view key) const;

  std::string _path;
  sqlite3* _db = nullptr;
  bool _inMemory = false;
  sqlite3_stmt* _stmts[static_cast<int>(Stmt::Count)] = {};
  mutable std::mutex _mutex;
  mutable bool _readFailureLogged = false;
};

}  // namespace engine
