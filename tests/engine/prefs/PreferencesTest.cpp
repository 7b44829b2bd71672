/*
 * Exercises a key-value store kept in an SQLite file, through its own calls and through a second,
 * plain connection that shows what really reached the disk. The fixture collects the error and
 * warning lines the store logs, so tests check how often it complains as well as what it returns.
 * Many tests write in an inner scope so that the store closes before the path is opened again.
 * That order matters, because a store opened while another still holds the file only gets a copy
 * in memory. Other tests damage the file first, make it refuse inserts, or fork a child that dies
 * in the middle of its work.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Direct SQLite access, the way another program would read the file.
class RawDb {
 public:
  // sqlite3_open creates a database when none exists, which is how the broken-file cases below
  // build theirs.
  explicit RawDb(const std::string& path) { sqlite3_open(path.c_str(), &_db); }
  ~RawDb() { sqlite3_close(_db); }
  // Runs one or more statements separated by semicolons. ASSERT_EQ only leaves Exec itself, so the
  // calling test goes on after a failed statement.
  void Exec(const std::string& sql) {
    char* error = nullptr;
    ASSERT_EQ(sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << sql << ": " << (error ? error : "");
  }
  // Every row of the query, columns joined by '|'.
  std::vector<std::string> Rows(const std::string& sql) {
    std::vector<std::string> rows;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(_db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
      // ASSERT macros need a function returning void, so a query that does not compile is recorded
      // as a failure and gives no rows.
      ADD_FAILURE() << sql << ": " << sqlite3_errmsg(_db);
      return rows;
    }
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      std::string row;
      for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
        // SQLite converts numbers to text here, so a key gamma holding 1.5 gives the row
        // "gamma|1.5". An SQL NULL has no text and is spelled out.
        row += (i ? "|" : "") + std::string(text ? text : "NULL");
      }
      rows.push_back(row);
    }
    // A statement left open could keep its read lock on the file and would stop sqlite3_close from
    // closing the connection.
    sqlite3_finalize(stmt);
    return rows;
  }

 private:
  sqlite3* _db = nullptr;
};

// Gives a test a store path in a folder of its own and sorts logged lines into errors and
// warnings.
class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = testsupport::CurrentTestDir() / "prefs";
    fs::create_directories(dir);
    path = (dir / "prefs.sqlite3").string();
    wasEnabled = Log::Enabled();
    Log::SetEnabled(true);
    // The observer captures this fixture, so TearDown has to remove it before the fixture is
    // destroyed. Stores local to a test body are closed before TearDown, so what they log while
    // closing is still caught.
    Log::SetObserver([this](Log::Level level, std::string_view text) {
      if (level == Log::Level::Error) errors.emplace_back(text);
      if (level == Log::Level::Warning) warnings.emplace_back(text);
    });
  }
  void TearDown() override {
    Log::SetObserver({});
    Log::SetEnabled(wasEnabled);
  }

  std::vector<fs::path> BrokenFiles() const {
    // A file moved aside stays in the same folder, under the store's name plus ".broken-" and a
    // suffix. The directory is listed in no fixed order, so a test expecting several files sorts
    // what it reads.
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (entry.path().filename().string().starts_with("prefs.sqlite3.broken-")) {
        found.push_back(entry.path());
      }
    }
    return found;
  }

  static std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The empty braces make the end-of-stream iterator, so the whole file is read, zero bytes and
    // line ends included.
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path dir;
  std::string path;
  // Lines that name `key` in quotes.
  static std::vector<std::string> LinesAbout(const std::vector<std::string>& lines,
                                             const std::string& key) {
    // The quotes keep a key from matching inside a longer one: 'text' is not found in a line about
    // 'int-text'.
    std::vector<std::string> found;
    for (const std::string& line : lines)
      if (line.find("'" + key + "'") != std::string::npos) found.push_back(line);
    return found;
  }

  // Both lists grow through the whole test, so a test that counts lines per case clears them
  // first.
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  bool wasEnabled = true;
};

TEST_F(PreferencesTest, ValuesSurviveReopenInTheSharedFormat) {
  // SQLite keeps a REAL as a double, which holds each finite float exactly. That is why the floats
  // are compared with plain equality, down to the smallest denormal.
  const float denormal = std::numeric_limits<float>::denorm_min();
  {
    Preferences prefs(path);
    EXPECT_FALSE(prefs.InMemory());
    prefs.SetInt("min", INT_MIN);
    prefs.SetInt("max", INT_MAX);
    prefs.SetFloat("tenth", 0.1f);
    prefs.SetFloat("tiny", denormal);
    prefs.SetFloat("huge", FLT_MAX);
    prefs.SetFloat("inf", -INFINITY);
    prefs.SetString("name", "Ça va? 名前 \"quoted\" 'single'");
    prefs.SetString("empty", "");
  }
  // The first store closed with its scope, so these values come from the file.
  Preferences prefs(path);
  EXPECT_EQ(prefs.Path(), path);
  EXPECT_EQ(prefs.GetInt("min"), INT_MIN);
  EXPECT_EQ(prefs.GetInt("max"), INT_MAX);
  EXPECT_EQ(prefs.GetFloat("tenth"), 0.1f);
  EXPECT_EQ(prefs.GetFloat("tiny"), denormal);
  EXPECT_EQ(prefs.GetFloat("huge"), FLT_MAX);
  EXPECT_EQ(prefs.GetFloat("inf"), -INFINITY);
  EXPECT_EQ(prefs.GetString("name"), "Ça va? 名前 \"quoted\" 'single'");
  EXPECT_TRUE(prefs.HasKey("empty"));
  // A stored empty string is a value, so the caller's default must not replace it.
  EXPECT_EQ(prefs.GetString("empty", "default"), "");

  RawDb raw(path);
  // WAL mode is recorded in the file itself, so a separate connection sees it too.
  EXPECT_EQ(raw.Rows("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
  // The type column names the kind the game stored, while typeof shows how SQLite holds the value.
  // Other programs reading the file depend on both.
  EXPECT_EQ(raw.Rows("SELECT key, type, typeof(value) FROM prefs WHERE key IN "
                     "('max', 'tenth', 'name') ORDER BY key"),
            (std::vector<std::string>{"max|int|integer", "name|string|text", "tenth|float|real"}));
  // The columns are name, declared type, not-null flag and place in the primary key. The value
  // column has no declared type, so SQLite keeps integers, reals and text as they were given.
  EXPECT_EQ(raw.Rows("SELECT name, type, \"notnull\", pk FROM pragma_table_info('prefs')"),
            (std::vector<std::string>{"key|TEXT|0|1", "type|TEXT|1|0", "value||0|0"}));
}

// A value is read back only by the getter of its own type: the string "5" is not parsed as an int,
// and the int 5 is not widened to a float.
TEST_F(PreferencesTest, MismatchedOrOddValuesGiveTheDefault) {
  Preferences prefs(path);
  prefs.SetString("text", "5");
  prefs.SetInt("number", 5);
  prefs.SetFloat("fraction", 2.5f);
  EXPECT_EQ(prefs.GetInt("text", -1), -1);
  EXPECT_EQ(prefs.GetFloat("number", -1.0f), -1.0f);
  EXPECT_EQ(prefs.GetString("number", "d"), "d");
  EXPECT_EQ(prefs.GetInt("fraction", -1), -1);
  EXPECT_EQ(prefs.GetInt("absent", 7), 7);

  // A set of another type replaces the old value rather than sitting beside it.
  prefs.SetString("number", "five");
  // The key now holds only the string; the earlier int 5 must not come back.
  EXPECT_EQ(prefs.GetInt("number", -1), -1);
  EXPECT_EQ(prefs.GetString("number"), "five");

  // Rows written by other programs.
  RawDb raw(path);
  // These rows go in while prefs is open and are read through it below, so reads cannot rest on a
  // snapshot taken at opening. 1099511627776 is 2 to the 40th, too large for an int, and 1e300 is
  // too large for a float. The 'INT' row shows that type names are compared with regard to case.
  raw.Exec(
      "INSERT INTO prefs VALUES ('int-text', 'int', 'abc'), ('int-real', 'int', 3.5),"
      "('int-wide', 'int', 1099511627776), ('int-null', 'int', NULL),"
      "('float-whole', 'float', 2), ('float-wide', 'float', 1e300),"
      "('string-blob', 'string', x'41'), ('odd-type', 'bogus', 1), ('caps', 'INT', 1)");
  // SQL writers may store a whole number as an integer, so 2 in a float row is accepted as 2.0
  // and, as checked at the end, causes no warning.
  EXPECT_EQ(prefs.GetFloat("float-whole", -1.0f), 2.0f);
  // 1 << 20 is 1048576 bytes, enough to show that the log line gives the size and does not carry
  // the whole value.
  prefs.SetString("huge", std::string(1 << 20, 'x'));

  // Each unusable value gives the default and one line: key, what is stored, what was used.
  struct Case {
    const char* key;
    char reading;  // 'i'nt, 'f'loat, 's'tring
    const char* stored;
    const char* used;
  };
  // Stored is what the log line must quote, which can be older than the row. The line for 'number'
  // comes from the GetFloat near the top, when integer 5 was still there; the key has held "five"
  // since, and later mismatches add no second line.
  const Case cases[] = {
      {"text", 'i', "type 'string', text '5'", "the default -1"},
      {"number", 'f', "type 'int', integer 5", "the default -1"},
      {"fraction", 'i', "type 'float', real 2.5", "the default -1"},
      {"int-text", 'i', "type 'int', text 'abc'", "the default -1"},
      {"int-real", 'i', "type 'int', real 3.5", "the default -1"},
      {"int-wide", 'i', "type 'int', integer 1099511627776", "the default -1"},
      {"int-null", 'i', "type 'int', NULL", "the default -1"},
      {"float-wide", 'f', "type 'float', real 1e+300", "the default -1"},
      {"string-blob", 's', "type 'string', a blob of 1 bytes", "the default 'd'"},
      {"odd-type", 'i', "type 'bogus', integer 1", "the default -1"},
      {"caps", 'i', "type 'INT', integer 1", "the default -1"},
      {"huge", 'i', "(1048576 bytes)", "the default -1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // The second read must give the same default without logging again, so a game that reads a bad
    // key in each frame does not flood the log.
    for (int twice = 0; twice < 2; ++twice) {
      switch (c.reading) {
        case 'i':
          EXPECT_EQ(prefs.GetInt(c.key, -1), -1);
          break;
        case 'f':
          EXPECT_EQ(prefs.GetFloat(c.key, -1.0f), -1.0f);
          break;
        default:
          EXPECT_EQ(prefs.GetString(c.key, "d"), "d");
      }
    }
    std::vector<std::string> lines = LinesAbout(warnings, c.key);
    // ASSERT rather than EXPECT, because the checks below index lines[0].
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(c.stored), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(c.used), std::string::npos) << lines[0];
    EXPECT_LT(lines[0].size(), 500u) << "a stored value is cut in the log";
  }
  EXPECT_TRUE(LinesAbout(warnings, "float-whole").empty());
  EXPECT_TRUE(errors.empty());
}

TEST_F(PreferencesTest, DeleteRemovesOnlyWhatIsAsked) {
  Preferences prefs(path);
  prefs.SetInt("a", 1);
  prefs.SetString("b", "2");
  prefs.DeleteKey("a");
  // Deleting a key that was never set does nothing and leaves the other keys alone.
  prefs.DeleteKey("never-set");
  EXPECT_FALSE(prefs.HasKey("a"));
  EXPECT_EQ(prefs.GetInt("a", -1), -1);
  EXPECT_EQ(prefs.GetString("b"), "2");
  prefs.DeleteAll();
  EXPECT_FALSE(prefs.HasKey("b"));
  prefs.SetInt("a", 3);  // still writable after DeleteAll
  // The first store is still open, so this one works from a copy of the file. It can find a = 3
  // only because the set had already been written.
  Preferences reopened(path);
  EXPECT_EQ(reopened.GetInt("a"), 3);
  EXPECT_FALSE(reopened.HasKey("b"));
}

TEST_F(PreferencesTest, KeysAreStoredLiterally) {
  // Keys that would go wrong if they were pasted into SQL text, used as a LIKE pattern or taken
  // for a parameter name, along with an empty one, one with a line break, one outside ASCII and a
  // very long one.
  const std::vector<std::string> keys = {"it's",
                                         "\"double\"",
                                         "x'); DROP TABLE prefs; --",
                                         "'; DELETE FROM prefs; --",
                                         "%",
                                         "_",
                                         "?1",
                                         "",
                                         "a\nb",
                                         "ключ",
                                         std::string(5000, 'k')};
  {
    Preferences prefs(path);
    // Each value is the key's index plus 100, so a mixed-up key shows at once: the DROP TABLE key
    // at index 2 holds 102 and the empty key at index 7 holds 107.
    for (size_t i = 0; i < keys.size(); ++i) prefs.SetInt(keys[i], static_cast<int>(i) + 100);
  }
  Preferences prefs(path);
  for (size_t i = 0; i < keys.size(); ++i) {
    SCOPED_TRACE(keys[i].substr(0, 40));
    EXPECT_EQ(prefs.GetInt(keys[i], -1), static_cast<int>(i) + 100);
  }
  // A null key is not the empty one: refused, and the empty key keeps its value.
  prefs.SetInt(std::string_view(), 1);
  prefs.DeleteKey(std::string_view());
  EXPECT_EQ(prefs.GetInt("", -1), 107);
  // One warning for the null set and one for the null delete. Had either been taken for the empty
  // key, its 107 would have become 1 or disappeared.
  EXPECT_EQ(warnings.size(), 2u);
  EXPECT_FALSE(prefs.HasKey("it"));  // no pattern matching on keys
  RawDb raw(path);
  // Exactly one row per key: none were merged, dropped or added by the null key.
  EXPECT_EQ(raw.Rows("SELECT count(*) FROM prefs"),
            std::vector<std::string>{std::to_string(keys.size())});
  // In an SQL literal a doubled quote stands for one quote, so this asks for the key at index 2.
  EXPECT_EQ(raw.Rows("SELECT value FROM prefs WHERE key = 'x''); DROP TABLE prefs; --'"),
            std::vector<std::string>{"102"});
}

// A kind of file the store cannot use. The make step writes it at the store's path, and the check
// step gets the path it was moved to. The lambdas below capture nothing, which lets them convert
// to these plain function pointers.
struct BrokenCase {
  const char* name;
  void (*make)(const std::string& path);
  // Proves the moved file still holds what it held.
  void (*check)(const fs::path& aside);
};

const BrokenCase kBrokenCases[] = {
    {"garbage bytes",
     [](const std::string& path) { std::ofstream(path, std::ios::binary) << "hello"; },
     [](const fs::path& aside) {
       std::ifstream in(aside, std::ios::binary);
       EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "hello");
     }},
    {"other prefs schema",
     [](const std::string& path) {
       RawDb raw(path);
       raw.Exec("CREATE TABLE prefs(name TEXT, data BLOB); INSERT INTO prefs VALUES ('v', 'kept')");
     },
     [](const fs::path& aside) {
       RawDb raw(aside.string());
       EXPECT_EQ(raw.Rows("SELECT name, data FROM prefs"), std::vector<std::string>{"v|kept"});
     }},
    {"other tables and no prefs table",
     [](const std::string& path) {
       RawDb raw(path);
       // A valid database that belongs to something else. The store must not add its table to it.
       raw.Exec("CREATE TABLE scores(v INTEGER); INSERT INTO scores VALUES (42)");
     },
     [](const fs::path& aside) {
       // Left exactly as it was: no prefs table added, its journal mode unchanged.
       RawDb raw(aside.string());
       EXPECT_EQ(raw.Rows("SELECT v FROM scores"), std::vector<std::string>{"42"});
       EXPECT_EQ(raw.Rows("SELECT count(*) FROM sqlite_master WHERE name = 'prefs'"),
                 std::vector<std::string>{"0"});
       // "delete" is SQLite's default journal mode. A switch to WAL would have been written into
       // the file, so it would still show after the move.
       EXPECT_EQ(raw.Rows("PRAGMA journal_mode"), std::vector<std::string>{"delete"});
     }},
    {"value column with an affinity",
     [](const std::string& path) {
       RawDb raw(path);
       // A TEXT column turns the inserted integer 1 into the text '1', so such a table cannot keep
       // ints and strings apart.
       raw.Exec(
           "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value TEXT);"
           "INSERT INTO prefs VALUES ('k', 'int', 1)");
     },
     [](const fs::path& aside) {
       RawDb raw(aside.string());
       EXPECT_EQ(raw.Rows("SELECT key FROM prefs"), std::vector<std::string>{"k"});
     }},
    // Found by fuzzing: without a prefs table the file went unchecked and was switched to WAL
    // before the damage showed, so what was moved aside was no longer what had been there.
    {"damaged file without prefs",
     [](const std::string& path) {
       {
         // The inner scope closes the database, so its pages are complete on disk before the bytes
         // are changed by hand.
         RawDb raw(path);
         raw.Exec(
             "PRAGMA page_size=512; CREATE TABLE scores(v INTEGER); INSERT INTO scores "
             "VALUES (42)");
       }
       std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
       file.seekp(32);  // first freelist page: far beyond the file
       // The length is passed because the bytes contain zeros, where a C string would end.
       file.write("\x00\x00\xfe\xff\x00\x00\x00\x01", 8);
     },
     [](const fs::path& aside) {
       std::ifstream in(aside, std::ios::binary);
       const std::string bytes(std::istreambuf_iterator<char>(in), {});
       // Two pages of 512 bytes: the first with the header and schema, the second with the scores
       // table.
       ASSERT_EQ(bytes.size(), 1024u);
       EXPECT_EQ(bytes.substr(18, 2), std::string("\x01\x01", 2));  // not switched to WAL
       EXPECT_EQ(bytes.substr(32, 4), std::string("\x00\x00\xfe\xff", 4));
     }},
    // Found by fuzzing: the key index lost a row, which the quick check does not see, and the
    // saved value read as absent.
    {"key index missing a row",
     [](const std::string& path) {
       {
         RawDb raw(path);
         raw.Exec(
             "PRAGMA page_size=512; CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT "
             "NULL, value); INSERT INTO prefs VALUES ('Money', 'int', 8000)");
       }
       std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
       // Reading through the stream buffer leaves the stream's own state flags alone, so seekp and
       // write still work after the end has been reached.
       const std::string bytes(std::istreambuf_iterator<char>(file), {});
       const auto at = bytes.find("Money", 2 * 512);  // page 3: the key index
       ASSERT_NE(at, std::string::npos);
       // The search began at byte 1024, past the schema page and the table page, so it found the
       // index's copy of the key. Changing its last letter makes that copy "Monex" while the table
       // row still says "Money", and a lookup through the index then misses the row.
       file.seekp(static_cast<std::streamoff>(at + 4));
       file.write("x", 1);
     },
     [](const fs::path& aside) {
       RawDb raw(aside.string());
       // Without a condition on the key SQLite walks the table itself, so the row appears in spite
       // of the damaged index.
       EXPECT_EQ(raw.Rows("SELECT key, value FROM prefs"), std::vector<std::string>{"Money|8000"});
     }},
};

// The cases share one folder, so each must clear away both its moved file and the fresh store
// before the next one builds its own.
TEST_F(PreferencesTest, UnusableFilesAreMovedAsideAndAFreshStoreWorks) {
  for (const BrokenCase& c : kBrokenCases) {
    SCOPED_TRACE(c.name);
    c.make(path);
    errors.clear();
    {
      Preferences prefs(path);
      EXPECT_FALSE(prefs.InMemory());
      prefs.SetInt("fresh", 1);
    }
    std::vector<fs::path> aside = BrokenFiles();
    ASSERT_EQ(aside.size(), 1u);
    c.check(aside[0]);
    ASSERT_EQ(errors.size(), 1u);
    // The space after the path matters: the moved file's name begins with the same path, so
    // without it this check would pass even if only the new name were logged.
    EXPECT_NE(errors[0].find(path + " "), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(aside[0].string()), std::string::npos) << errors[0];
    // This store opens after the one above has closed, so the value comes from the fresh file and
    // not from memory.
    EXPECT_EQ(Preferences(path).GetInt("fresh"), 1);
    fs::remove(aside[0]);
    fs::remove(path);
  }
}

TEST_F(PreferencesTest, EachBrokenFileGetsItsOwnName) {
  for (const char* content : {"first", "second", "third"}) {
    // Opening the stream cuts off the fresh store left by the previous round, so the path is
    // unusable again. The temporary stream closes at the end of this statement, before the store
    // opens.
    std::ofstream(path, std::ios::binary) << content;
    Preferences prefs(path);
  }
  std::vector<std::string> contents;
  for (const fs::path& file : BrokenFiles()) contents.push_back(ReadFile(file));
  // Names follow no order the test could rely on, so the contents are compared sorted. A reused
  // name would have overwritten one of them.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first", "second", "third"}));
}

// SQLite does not create missing folders and cannot open a folder as a file. In both cases the
// store keeps working for the session, in memory.
TEST_F(PreferencesTest, AnUnopenablePathFallsBackToMemory) {
  for (const std::string& bad :
       {(dir / "missing-folder" / "prefs.sqlite3").string(), dir.string()}) {
    SCOPED_TRACE(bad);
    errors.clear();
    Preferences prefs(bad);
    EXPECT_TRUE(prefs.InMemory());
    EXPECT_EQ(prefs.Path(), bad);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(bad), std::string::npos);
    prefs.SetString("still", "works");
    EXPECT_EQ(prefs.GetString("still"), "works");
  }
  // The folder at the bad path must not be moved aside as if it were a broken store.
  EXPECT_TRUE(fs::is_directory(dir));
}

// Stands in for a full disk: the file takes no new row.
constexpr const char* kRejectInserts =
    "CREATE TRIGGER reject BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'disk is full'); END";

TEST_F(PreferencesTest, AChangeTheFileRefusesIsKeptAndWrittenWithTheNextOne) {
  // Held by pointer because reset() below closes the store while the test goes on to look at the
  // log and the file.
  auto prefs = std::make_unique<Preferences>(path);
  prefs->SetInt("volume", 3);
  prefs->SetFloat("gamma", 1.5f);
  RawDb raw(path);
  raw.Exec(kRejectInserts);
  for (int i = 0; i < 50; ++i) prefs->SetInt("volume", 10 + i);
  // The trigger blocks only inserts, yet this delete does not reach the file either: waiting
  // changes are written together, and the refused volume takes the delete down with it.
  prefs->DeleteKey("gamma");
  EXPECT_TRUE(prefs->SaveFailing());
  // Counted by key and not by call: fifty sets of volume, the last one 10 + 49 = 59, and one
  // delete of gamma make two.
  EXPECT_EQ(prefs->UnsavedChanges(), 2u);
  // The game goes on with its changes; the file keeps the last saved state.
  EXPECT_EQ(prefs->GetInt("volume"), 59);
  EXPECT_FALSE(prefs->HasKey("gamma"));
  EXPECT_EQ(raw.Rows("SELECT key, value FROM prefs ORDER BY key"),
            (std::vector<std::string>{"gamma|1.5", "volume|3"}));
  ASSERT_EQ(errors.size(), 1u) << "one line per outage, not per change";
  EXPECT_NE(errors[0].find("disk is full"), std::string::npos) << errors[0];

  raw.Exec("DROP TRIGGER reject");
  // Setting an unrelated key writes everything that was waiting: volume becomes 59, gamma goes and
  // name is added.
  prefs->SetString("name", "x");
  EXPECT_FALSE(prefs->SaveFailing());
  EXPECT_EQ(prefs->UnsavedChanges(), 0u);
  EXPECT_EQ(raw.Rows("SELECT key, value FROM prefs ORDER BY key"),
            (std::vector<std::string>{"name|x", "volume|59"}));

  prefs->SetFloat("gamma", NAN);  // refused outright
  EXPECT_FALSE(prefs->HasKey("gamma"));

  // Still refused when the store closes: said once more, and the file keeps its state.
  raw.Exec(kRejectInserts);
  prefs->SetInt("volume", 1);
  // Closing is the last chance to write. The trigger is still in place, so the new volume 1 is
  // given up and the file stays at 59.
  prefs.reset();
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[2].find("are lost"), std::string::npos) << errors[2];
  EXPECT_EQ(raw.Rows("SELECT value FROM prefs WHERE key = 'volume'"),
            std::vector<std::string>{"59"});
}

TEST_F(PreferencesTest, ATransactionCommitsTogetherOrNotAtAll) {
  Preferences prefs(path);
  RawDb raw(path);
  prefs.SetInt("PlayerMoney", 1000000);
  // A separate connection sees only committed rows, so this shows the file's state even while a
  // transaction is open.
  auto fileRows = [&] { return raw.Rows("SELECT key, value FROM prefs ORDER BY key"); };
  {
    PrefsTransaction purchase(prefs);
    prefs.SetInt("PlayerMoney", 992000);
    {
      PrefsTransaction ownership(prefs);  // joins the purchase
      prefs.SetString("weapon", "111");
      // The inner commit succeeds but writes nothing by itself; only the outermost one decides, as
      // the unchanged file below shows.
      EXPECT_TRUE(ownership.Commit());
    }
    EXPECT_EQ(prefs.GetInt("PlayerMoney"), 992000) << "reads inside see the writes";
    EXPECT_EQ(prefs.GetString("weapon"), "111");
    EXPECT_EQ(fileRows(), std::vector<std::string>{"PlayerMoney|1000000"});
  }  // never committed: rolled back
  EXPECT_EQ(prefs.GetInt("PlayerMoney"), 1000000);
  EXPECT_FALSE(prefs.HasKey("weapon"));

  {
    PrefsTransaction purchase(prefs);
    prefs.SetInt("PlayerMoney", 992000);
    { PrefsTransaction abandoned(prefs); }  // an inner scope that gives up takes it all down
    prefs.SetString("weapon", "111");
    // The abandoned inner scope has already doomed the whole transaction, so the outer commit
    // reports failure and the weapon set after it is dropped too.
    EXPECT_FALSE(purchase.Commit());
  }
  EXPECT_EQ(fileRows(), std::vector<std::string>{"PlayerMoney|1000000"});

  {
    PrefsTransaction purchase(prefs);
    prefs.SetInt("PlayerMoney", 992000);
    prefs.SetString("weapon", "111");
    EXPECT_TRUE(purchase.Commit());
  }
  EXPECT_EQ(fileRows(), (std::vector<std::string>{"PlayerMoney|992000", "weapon|111"}));

  {
    PrefsTransaction reset(prefs);
    prefs.DeleteAll();
    prefs.SetInt("fresh", 1);
    // Reads inside the transaction follow the delete, although the file still has the row.
    EXPECT_FALSE(prefs.HasKey("weapon"));
    EXPECT_TRUE(reset.Commit());
  }
  EXPECT_EQ(fileRows(), std::vector<std::string>{"fresh|1"});

  // A file that refuses part of a transaction gets none of it.
  raw.Exec(
      "CREATE TRIGGER reject BEFORE INSERT ON prefs WHEN NEW.key = 'weapon' BEGIN "
      "SELECT RAISE(ABORT, 'disk is full'); END");
  {
    PrefsTransaction purchase(prefs);
    prefs.SetInt("PlayerMoney", 5);
    prefs.SetString("weapon", "1");
    purchase.Commit();
  }
  EXPECT_EQ(fileRows(), std::vector<std::string>{"fresh|1"});
  // Unlike a rollback, a commit the file refuses keeps its values for the session, so the game
  // still sees 5 while the file has only the old row.
  EXPECT_EQ(prefs.GetInt("PlayerMoney"), 5);
}

TEST_F(PreferencesTest, AProcessDyingInsideATransactionLeavesTheOldState) {
  { Preferences(path).SetInt("PlayerMoney", 1000000); }
  // The uncommitted round goes first, because the committed one replaces the 1000000 it compares
  // with.
  for (bool commit : {false, true}) {
    SCOPED_TRACE(commit ? "after the commit" : "before the commit");
    // No store or raw connection is open here. An SQLite connection must not be carried across a
    // fork.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Preferences prefs(path);
      PrefsTransaction purchase(prefs);
      prefs.SetInt("PlayerMoney", 992000);
      prefs.SetString("weapon", "111");
      if (commit) purchase.Commit();
      _exit(0);  // no destructor runs, as when the process is killed
    }
    int status = 0;
    // Waiting first makes sure the child has let go of the file; otherwise the parent's store
    // would only get a copy in memory.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    Preferences prefs(path);
    EXPECT_EQ(prefs.GetInt("PlayerMoney"), commit ? 992000 : 1000000);
    EXPECT_EQ(prefs.HasKey("weapon"), commit);
  }
}

TEST_F(PreferencesTest, AFileAnotherProgramIsWritingStaysTheStore) {
  Preferences(path).SetInt("PlayerMoney", 5);
  RawDb raw(path);
  // The first store left the file in WAL mode. Taking it back gives the next store a switch to
  // make.
  raw.Exec("PRAGMA journal_mode=DELETE");
  // BEGIN IMMEDIATE takes the write lock but still lets others read in this journal mode, so the
  // new store can load its values but cannot change the mode.
  raw.Exec("BEGIN IMMEDIATE; INSERT INTO prefs VALUES ('tool', 'int', 1)");
  // Readable, but the switch to WAL has to wait: the session must not go to memory for that.
  Preferences prefs(path);
  EXPECT_FALSE(prefs.InMemory());
  EXPECT_FALSE(prefs.SaveFailing());
  EXPECT_EQ(prefs.GetInt("PlayerMoney"), 5);
  raw.Exec("COMMIT");
  // The other program has committed, so this write goes through and both programs' rows are kept.
  prefs.SetInt("PlayerMoney", 6);
  EXPECT_FALSE(prefs.SaveFailing());
  EXPECT_EQ(raw.Rows("SELECT key, value FROM prefs ORDER BY key"),
            (std::vector<std::string>{"PlayerMoney|6", "tool|1"}));
  EXPECT_TRUE(errors.empty());
}

// The first store to open keeps the file. The second starts with the same values, but its 99 stays
// in its own copy and is gone when it closes.
TEST_F(PreferencesTest, ASecondStoreOnTheSameFilePlaysFromACopyAndSavesNothing) {
  Preferences first(path);
  first.SetInt("PlayerMoney", 7);
  {
    Preferences second(path);
    EXPECT_TRUE(second.InMemory());
    EXPECT_TRUE(second.SaveFailing());
    EXPECT_EQ(second.GetInt("PlayerMoney"), 7);
    second.SetInt("PlayerMoney", 99);
    EXPECT_EQ(second.GetInt("PlayerMoney"), 99);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("in use by another game"), std::string::npos) << errors[0];
  }
  EXPECT_EQ(first.GetInt("PlayerMoney"), 7);
  first.SetInt("PlayerMoney", 8);
  EXPECT_FALSE(first.SaveFailing());
  // A file in use is not a damaged one, so it must stay where it is.
  EXPECT_TRUE(BrokenFiles().empty());
  EXPECT_EQ(RawDb(path).Rows("SELECT value FROM prefs"), std::vector<std::string>{"8"});
}

TEST_F(PreferencesTest, AReturnedWriteSurvivesTheProcessDying) {
  for (bool kill : {false, true}) {
    SCOPED_TRACE(kill ? "SIGKILL" : "_exit");
    // Each round has its own key, so the second cannot pass on the value the first one left.
    const std::string key = kill ? "killed" : "exited";
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Preferences prefs(path);
      prefs.SetInt(key, 77);
      // SIGKILL cannot be caught, so no handler or destructor can finish the write; it must be
      // complete when SetInt returns.
      if (kill) raise(SIGKILL);
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (kill) {
      // Confirms that the child died in the intended way and did not fail earlier.
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    } else {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    Preferences prefs(path);
    EXPECT_EQ(prefs.GetInt(key, -1), 77);
    EXPECT_TRUE(errors.empty());
  }
}

TEST_F(PreferencesTest, CurrentIsNeverNull) {
  // With no store set as current, the call gives a fallback store in memory, and the same one each
  // time.
  Preferences& lazy = Preferences::Current();
  EXPECT_TRUE(lazy.InMemory());
  lazy.SetInt("current-test", 1);
  EXPECT_EQ(Preferences::Current().GetInt("current-test"), 1);
  {
    Preferences mine(path);
    Preferences::SetCurrent(&mine);
    EXPECT_EQ(&Preferences::Current(), &mine);
    Preferences::SetCurrent(nullptr);
    EXPECT_EQ(&Preferences::Current(), &lazy);
    // Made current again so that the end of the scope destroys a store that is in use as the
    // current one.
    Preferences::SetCurrent(&mine);
  }
  // A store that goes away stops being current instead of dangling.
  EXPECT_EQ(&Preferences::Current(), &lazy);
  // The fallback store is shared with whatever runs later in this process, so the test takes its
  // key out again.
  lazy.DeleteKey("current-test");
}

}  // namespace
}  // namespace engine
