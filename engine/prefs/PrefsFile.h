#pragma once
// How the preferences store gets its SQLite database: the file opened, checked and claimed for
// this process, a file that is not a store moved aside, or an in-memory store when no file
// store can be had.
#include <string>

struct sqlite3;

namespace engine::prefsfile {

struct OpenedStore {
  sqlite3* db = nullptr;  // null only when not even an in-memory database could be made
  // Held for the store's life: a second game on the same file sees it taken. Closed after
  // the database: closing any descriptor of the file drops this process's SQLite locks on it.
  int claimFd = -1;
  // True when writes cannot reach the file: the store is in memory for this session.
  bool fileless = false;
};

// The schema of the store; the file format other tools read.
extern const char* const kCreateTable;

// Opens `path`, logging what it had to do when the file is unusable. Never fails: the worst
// case is an empty in-memory store.
OpenedStore Open(const std::string& path);
// A private, empty in-memory store.
OpenedStore OpenMemory();

}  // namespace engine::prefsfile
