// The preference store reading what another program (or a damaged disk) left in its file.
//
// An input that starts with the SQLite header is a whole store file image: the store opens it,
// or moves it aside unchanged and starts afresh. Any other input is rows, one per line,
// written into the prefs table by a plain SQLite connection before the store opens the file:
//   TYPE|KEY|VALUE     VALUE: i:<int64>  f:<double>  s:<text>  x:<hex blob>  n (NULL)
// TYPE "-" stores NULL as the type, KEY "-" a NULL key; a first line "schema N" picks one of
// the table layouts below instead of the game's own.
#include <sqlite3.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/Preferences.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using fuzzsupport::Check;

constexpr std::string_view kSqliteHeader{"SQLite format 3\0", 16};
constexpr std::size_t kMaxRows = 64;
constexpr int kDefaultInt = -7;
constexpr float kDefaultFloat = -7.5f;

// The game's layout first, then layouts another program might have made.
constexpr const char* kSchemas[] = {
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)",
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value BLOB)",
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value INTEGER)",
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT, value)",
    "CREATE TABLE prefs(key TEXT, type TEXT NOT NULL, value)",
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value, extra)",
    "CREATE TABLE PREFS(KEY text PRIMARY KEY, TYPE text NOT NULL, VALUE)",
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value) WITHOUT ROWID",
    "CREATE TABLE other(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)",
    "CREATE TABLE raw(key, type, value); CREATE VIEW prefs AS SELECT * FROM raw",
    ("CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value);"
     "CREATE TRIGGER no_writes BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END"),
};

struct Value {
  enum Kind { Int, Float, Text, Blob, Null } kind = Null;
  std::int64_t i = 0;
  double f = 0;
  std::string bytes;
};

struct Row {
  std::optional<std::string> type;
  std::optional<std::string> key;
  Value value;
};

std::vector<std::string_view> Split(std::string_view text, char separator, std::size_t max) {
  std::vector<std::string_view> parts;
  while (parts.size() + 1 < max) {
    auto at = text.find(separator);
    if (at == std::string_view::npos) break;
    parts.push_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  parts.push_back(text);
  return parts;
}

Value ParseValue(std::string_view text) {
  Value v;
  if (text.size() < 2 || text[1] != ':') return v;
  const std::string body(text.substr(2));
  switch (text[0]) {
    case 'i':
      v.kind = Value::Int;
      v.i = std::strtoll(body.c_str(), nullptr, 10);
      break;
    case 'f':
      v.kind = Value::Float;
      v.f = std::strtod(body.c_str(), nullptr);
      break;
    case 's':
      v.kind = Value::Text;
      v.bytes = body;
      break;
    case 'x':
      v.kind = Value::Blob;
      for (std::size_t n = 0; n + 1 < body.size(); n += 2)
        v.bytes += static_cast<char>(std::strtol(body.substr(n, 2).c_str(), nullptr, 16));
      break;
  }
  return v;
}

int Bind(sqlite3_stmt* stmt, int index, const std::optional<std::string>& text) {
  if (!text) return sqlite3_bind_null(stmt, index);
  return sqlite3_bind_text64(stmt, index, text->data(), text->size(), SQLITE_TRANSIENT,
                             SQLITE_UTF8);
}

int Bind(sqlite3_stmt* stmt, int index, const Value& v) {
  switch (v.kind) {
    case Value::Int:
      return sqlite3_bind_int64(stmt, index, v.i);
    case Value::Float:
      return sqlite3_bind_double(stmt, index, v.f);
    case Value::Text:
      return sqlite3_bind_text64(stmt, index, v.bytes.data(), v.bytes.size(), SQLITE_TRANSIENT,
                                 SQLITE_UTF8);
    case Value::Blob:
      return sqlite3_bind_blob64(stmt, index, v.bytes.data(), v.bytes.size(), SQLITE_TRANSIENT);
    case Value::Null:
      break;
  }
  return sqlite3_bind_null(stmt, index);
}

// Writes the rows the way another program would; returns whether the game's layout was used.
bool WriteRows(const std::string& path, std::string_view text, std::vector<Row>& rows) {
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
    sqlite3_close(db);
    return false;
  }
  sqlite3_exec(db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
  std::size_t schema = 0;
  if (text.substr(0, 7) == "schema ") {
    auto end = text.find('\n');
    schema = std::strtoul(std::string(text.substr(7, end - 7)).c_str(), nullptr, 10) %
             std::size(kSchemas);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  sqlite3_exec(db, kSchemas[schema], nullptr, nullptr, nullptr);
  const char* insert = schema == 8   ? "INSERT OR REPLACE INTO other VALUES(?1, ?2, ?3)"
                       : schema == 9 ? "INSERT INTO raw VALUES(?1, ?2, ?3)"
                                     : "INSERT OR REPLACE INTO prefs(key, type, value) "
                                       "VALUES(?1, ?2, ?3)";
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, insert, -1, &stmt, nullptr);
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  for (std::string_view line : Split(text, '\n', kMaxRows)) {
    auto fields = Split(line, '|', 3);
    if (fields.size() < 3) continue;
    Row row;
    if (fields[0] != "-") row.type = std::string(fields[0]);
    if (fields[1] != "-") row.key = std::string(fields[1]);
    row.value = ParseValue(fields[2]);
    if (!stmt) continue;
    Bind(stmt, 1, row.key);
    Bind(stmt, 2, row.type);
    Bind(stmt, 3, row.value);
    if (sqlite3_step(stmt) == SQLITE_DONE) rows.push_back(std::move(row));
    sqlite3_reset(stmt);
  }
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return schema == 0;
}

// What the store must give for a row written in the game's layout (the last row of a key wins).
void CheckReads(const engine::Preferences& prefs, const std::map<std::string, Row>& latest) {
  for (const auto& [key, row] : latest) {
    Check(prefs.HasKey(key), "a stored key is there");
    const Value& v = row.value;
    const int i = prefs.GetInt(key, kDefaultInt);
    const bool intOk = row.type == "int" && v.kind == Value::Int &&
                       v.i >= std::numeric_limits<int>::min() &&
                       v.i <= std::numeric_limits<int>::max();
    Check(intOk ? i == v.i : i == kDefaultInt, "GetInt gives the stored int or the default");

    const float f = prefs.GetFloat(key, kDefaultFloat);
    if (row.type != "float" || (v.kind != Value::Float && v.kind != Value::Int)) {
      Check(f == kDefaultFloat, "GetFloat of a non-float gives the default");
    } else if (v.kind == Value::Float && std::isfinite(v.f) && std::fabs(v.f) <= FLT_MAX) {
      Check(f == static_cast<float>(v.f), "GetFloat gives the stored float");
    } else {
      Check(!std::isnan(f) || std::isnan(v.f), "GetFloat invents no NaN");
    }

    const std::string s = prefs.GetString(key, "default");
    const bool textOk = row.type == "string" && v.kind == Value::Text;
    Check(textOk ? s == v.bytes : s == "default", "GetString gives the stored text or the default");
  }
}

// What a key reads as, by every type at once.
struct Reading {
  bool has = false;
  int i = 0;
  float f = 0;
  std::string s;
  bool operator==(const Reading& o) const {
    return has == o.has && i == o.i && s == o.s && (f == o.f || (std::isnan(f) && std::isnan(o.f)));
  }
};

Reading Read(const engine::Preferences& prefs, const std::string& key) {
  return {prefs.HasKey(key), prefs.GetInt(key, kDefaultInt), prefs.GetFloat(key, kDefaultFloat),
          prefs.GetString(key, "default")};
}

// Writes a few rows the game's way and checks each reads back at once.
void Write(engine::Preferences& prefs, const std::string& key, const Value& v) {
  switch (v.kind) {
    case Value::Int: {
      const int value = static_cast<int>(v.i);
      prefs.SetInt(key, value);
      Check(prefs.GetInt(key, value ^ 1) == value, "SetInt reads back");
      break;
    }
    case Value::Float: {
      const float value = static_cast<float>(v.f);
      const Reading before = Read(prefs, key);
      prefs.SetFloat(key, value);
      if (std::isnan(value)) {
        Check(Read(prefs, key) == before, "a refused NaN leaves the key as it was");
      } else {
        Check(prefs.GetFloat(key, kDefaultFloat) == value, "SetFloat reads back");
      }
      break;
    }
    case Value::Text:
    case Value::Blob:
      prefs.SetString(key, v.bytes);
      Check(prefs.GetString(key, "default") == v.bytes, "SetString reads back");
      break;
    case Value::Null:
      prefs.DeleteKey(key);
      Check(!prefs.HasKey(key), "a deleted key is gone");
      break;
  }
}

// Whatever was read, what the game writes next is what it reads back: plainly, in a
// transaction that commits (all of it stays), or in one cut short (none of it stays).
void CheckWrites(engine::Preferences& prefs, const std::vector<Row>& rows) {
  std::vector<const Row*> writes;
  for (const Row& row : rows)
    if (row.key && writes.size() < 4) writes.push_back(&row);
  const int mode = static_cast<int>(rows.size() % 3);
  if (mode == 0) {
    for (const Row* row : writes) Write(prefs, *row->key, row->value);
    return;
  }
  std::map<std::string, Reading> before;
  for (const Row* row : writes) before.emplace(*row->key, Read(prefs, *row->key));
  std::map<std::string, Reading> after;
  {
    engine::PrefsTransaction transaction(prefs);
    for (const Row* row : writes) Write(prefs, *row->key, row->value);
    for (const Row* row : writes) after[*row->key] = Read(prefs, *row->key);
    if (mode == 1) Check(transaction.Commit(), "a transaction commits");
  }
  for (const auto& [key, reading] : mode == 1 ? after : before)
    Check(Read(prefs, key) == reading, mode == 1 ? "a committed transaction keeps every write"
                                                 : "a transaction cut short keeps no write");
}

void FuzzRows(const std::string& path, std::string_view text) {
  std::vector<Row> rows;
  const bool gameLayout = WriteRows(path, text, rows);
  std::map<std::string, Row> latest;
  for (const Row& row : rows)
    if (row.key) latest[*row.key] = row;
  engine::Preferences prefs(path);
  if (gameLayout) CheckReads(prefs, latest);
  for (const auto& [key, row] : latest) {
    (void)prefs.GetInt(key);
    (void)prefs.GetFloat(key);
    (void)prefs.GetString(key);
  }
  CheckWrites(prefs, rows);
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The keys the file holds, read as another program would, before the store touches it.
std::vector<std::string> StoredKeys(const std::string& path) {
  std::vector<std::string> keys;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key FROM prefs LIMIT 16", -1, &stmt, nullptr) == SQLITE_OK) {
      while (sqlite3_step(stmt) == SQLITE_ROW) {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        if (text) keys.emplace_back(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
      }
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return keys;
}

void FuzzImage(const std::string& path, std::string_view image) {
  std::ofstream(path, std::ios::binary).write(image.data(), static_cast<long>(image.size()));
  const std::vector<std::string> keys = StoredKeys(path);
  bool keptKeys = true, onFile = false;
  {
    engine::Preferences prefs(path);
    onFile = !prefs.InMemory();
    for (const std::string& key : keys) {
      keptKeys = prefs.HasKey(key) && keptKeys;
      (void)prefs.GetInt(key);
      (void)prefs.GetFloat(key);
      (void)prefs.GetString(key);
    }
    prefs.SetString("fuzz", "written");
    (void)prefs.GetString("fuzz");
    prefs.DeleteKey("fuzz");
  }
  // A file the store could not use is kept byte for byte beside the fresh one.
  bool movedAside = false;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(fuzzsupport::ScratchDir(), ec)) {
    const std::string name = entry.path().filename().string();
    if (name.find(".broken-") == std::string::npos || name.find("-wal") != std::string::npos ||
        name.find("-shm") != std::string::npos || name.find("-journal") != std::string::npos)
      continue;
    movedAside = true;
    Check(ReadFile(entry.path()) == image, "a store moved aside keeps its bytes");
  }
  // A file the store did use still gives every key another program could read in it.
  Check(movedAside || !onFile || keptKeys, "a store in use keeps its keys");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string path = (fuzzsupport::ScratchDir() / "prefs.sqlite3").string();
  if (input.substr(0, kSqliteHeader.size()) == kSqliteHeader) {
    FuzzImage(path, input);
  } else {
    FuzzRows(path, input);
  }
  fuzzsupport::ClearScratch();
  return 0;
}
