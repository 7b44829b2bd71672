// The cloud folder on disk: games in other processes sharing it, a game killed in the middle of
// a save, a database that is not one, and folders that cannot be used.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sdk/games/CloudStore.h"
#include "tests/sdk/games/GamesFixture.h"

namespace gamestest {
namespace {

namespace fs = std::filesystem;

using CloudFolderTest = GamesFixture;

// What another program sees in the database: the integrity check's verdict, and a query's rows.
std::string Integrity(const fs::path& db) {
  sqlite3* handle = nullptr;
  std::string verdict = "cannot open";
  // The read-only open never creates a file, so a missing database leaves the verdict at "cannot
  // open" instead of passing as a new, empty one.
  if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    // SQLite answers a healthy database with the single row "ok" and a damaged one with rows
    // naming the problems, of which the first is returned.
    if (sqlite3_prepare_v2(handle, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
      verdict = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    // Finalizing frees the column's text, so it has to come after the copy into verdict. A null
    // statement, left by a failed prepare, is accepted.
    sqlite3_finalize(st);
  }
  sqlite3_close(handle);
  return verdict;
}

// Each byte holds the low 8 bits of n, so the first byte tells which save a buffer came from and
// any other value further on shows a mix of two saves.
std::vector<std::uint8_t> Pattern(int n, std::size_t size = 256 * 1024) {
  return std::vector<std::uint8_t>(size, static_cast<std::uint8_t>(n));
}

TEST_F(CloudFolderTest, TwoGamesSavingToOneCloudAtOnceLoseNoCommittedSave) {
  constexpr int kSaves = 25;
  int go[2];
  // The pipe is the starting gate: both children block on it until the parent has forked them
  // both.
  ASSERT_EQ(pipe(go), 0);
  // Two devices of one player: one account, two processes, started together.
  auto device = [&](int who) {
    // Without this the child would hold the write end itself, and its read could never see end of
    // file if the parent went away.
    close(go[1]);
    char c;
    if (read(go[0], &c, 1) != 1) return 90;
    // The platform is made after the fork, so its worker belongs to this process; threads are not
    // carried over by fork.
    auto p = Make("Ada");
    if (!SignIn(*p)) return 91;
    int failures = 0;
    for (int i = 0; i < kSaves; ++i) {
      // Device 1's eighth save is "1:7". It goes to slot_1:7, which no other save touches, and to
      // Autosaved, which both devices overwrite.
      const std::string mine = std::to_string(who) + ":" + std::to_string(i);
      failures += Save(*p, "slot_" + mine, Bytes(mine)) != GamesStatus::Success;
      failures += Save(*p, "Autosaved", Bytes(mine)) != GamesStatus::Success;
    }
    // At most 50 saves can fail, so a count is never mistaken for the exit codes 90 and 91.
    return failures;
  };
  const pid_t a = Child([&] { return device(0); });
  const pid_t b = Child([&] { return device(1); });
  close(go[0]);
  // One byte for each child, as each reads exactly one.
  ASSERT_EQ(write(go[1], "gg", 2), 2);
  close(go[1]);
  EXPECT_EQ(WaitChild(a), 0) << "saves that failed in the first game";
  EXPECT_EQ(WaitChild(b), 0) << "saves that failed in the second game";

  EXPECT_EQ(Integrity(cloudDir / "cloud.sqlite3"), "ok");
  auto p = Make("Ada");
  ASSERT_TRUE(SignIn(*p));
  std::vector<std::uint8_t> bytes;
  for (int who = 0; who < 2; ++who) {
    for (int i = 0; i < kSaves; ++i) {
      const std::string mine = std::to_string(who) + ":" + std::to_string(i);
      ASSERT_EQ(Load(*p, "slot_" + mine, &bytes), GamesStatus::Success);
      EXPECT_EQ(bytes, Bytes(mine));
    }
  }
  ASSERT_EQ(Load(*p, "Autosaved", &bytes), GamesStatus::Success);
  const std::string last(bytes.begin(), bytes.end());
  // Each device saves in order and waits for each answer, so whichever wrote last must have been
  // at its final save, number 24.
  EXPECT_TRUE(last == "0:24" || last == "1:24") << last;
}

TEST_F(CloudFolderTest, AGameKilledInTheMiddleOfASaveLeavesTheOldOrTheNewSave) {
  {
    // The block ends this platform before the fork, so the child starts with none inherited.
    auto p = Make();
    ASSERT_TRUE(SignIn(*p));
    ASSERT_EQ(Save(*p, "Autosaved", Pattern(1)), GamesStatus::Success);
  }
  // Dies inside the transaction, after its write reached the file.
  const pid_t inside = Child([&] {
    auto p = Make();
    if (!SignIn(*p)) return 1;
    // The hook ends the process without any clean-up. Exit code 42 proves the commit was reached,
    // while 2 would mean that Save returned.
    p->SetCommitHookForTests([] { _exit(42); });
    Save(*p, "Autosaved", Pattern(2));
    return 2;
  });
  EXPECT_EQ(WaitChild(inside), 42);
  auto p = Make();
  ASSERT_TRUE(SignIn(*p));
  std::vector<std::uint8_t> bytes;
  ASSERT_EQ(Load(*p, "Autosaved", &bytes), GamesStatus::Success);
  // The second save was never committed, so the next game to open the database must find the first
  // one whole.
  EXPECT_EQ(bytes, Pattern(1));
  p.reset();

  // Killed at whatever moment of a stream of saves, after the third was answered.
  int saved[2];
  ASSERT_EQ(pipe(saved), 0);
  const pid_t saver = Child([&] {
    close(saved[0]);
    auto q = Make();
    if (!SignIn(*q)) return 1;
    // The values 2 to 199 all fit in a byte, so each save has a pattern of its own.
    for (int i = 2; i < 200; ++i) {
      if (Save(*q, "Autosaved", Pattern(i)) != GamesStatus::Success) return 3;
      // The byte is sent only after a successful answer, so the parent counts saves that must
      // survive the kill.
      if (write(saved[1], "s", 1) != 1) return 4;
    }
    return 0;
  });
  // With the parent's write end closed, a saver that dies early makes the read below return 0
  // instead of blocking forever.
  close(saved[1]);
  char c;
  for (int i = 0; i < 3; ++i) ASSERT_EQ(read(saved[0], &c, 1), 1);
  kill(saver, SIGKILL);
  // An exit code of 0 here would mean the saver finished its stream before the signal came.
  EXPECT_EQ(WaitChild(saver), 128 + SIGKILL);
  // Closed only once the saver is gone, since a write to a pipe without a reader would end it with
  // SIGPIPE instead.
  close(saved[0]);

  EXPECT_EQ(Integrity(cloudDir / "cloud.sqlite3"), "ok");
  p = Make();
  ASSERT_TRUE(SignIn(*p));
  ASSERT_EQ(Load(*p, "Autosaved", &bytes), GamesStatus::Success);
  ASSERT_EQ(bytes.size(), Pattern(0).size());
  // The three answers read were for patterns 2, 3 and 4. Later saves may have landed before the
  // kill, so a higher value is fine too.
  EXPECT_GE(bytes[0], 4) << "an answered save was lost";
  EXPECT_EQ(bytes, Pattern(bytes[0])) << "a save was torn";
}

TEST_F(CloudFolderTest, AFileThatIsNotACloudDatabaseIsMovedAsideAndAFreshOneWorks) {
  struct Case {
    const char* what;
    const char* sql;  // null: the file is garbage
  };
  const Case cases[] = {
      {"not a database", nullptr},
      {"another program's database", "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)"},
      {"a saves table of another shape", "CREATE TABLE saves(slot TEXT, blob BLOB)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new folder for each case keeps the count of files moved aside at one.
    testsupport::TempDir cloud("nf-cloud-broken");
    const fs::path db = cloud / "cloud.sqlite3";
    if (c.sql) {
      sqlite3* handle = nullptr;
      ASSERT_EQ(sqlite3_open(db.c_str(), &handle), SQLITE_OK);
      ASSERT_EQ(sqlite3_exec(handle, c.sql, nullptr, nullptr, nullptr), SQLITE_OK);
      sqlite3_close(handle);
    } else {
      // The temporary stream is closed at the end of this statement, so the size taken below
      // covers all 8192 bytes.
      std::ofstream(db) << std::string(8192, '#');
    }
    const auto before = fs::file_size(db);
    log.clear();

    auto p = Make("Ada", sdk::GamesServiceMode::Ok, cloud.String());
    ASSERT_TRUE(SignIn(*p));
    ASSERT_EQ(Save(*p, "Autosaved", Bytes("fresh")), GamesStatus::Success);
    std::vector<std::uint8_t> bytes;
    ASSERT_EQ(Load(*p, "Autosaved", &bytes), GamesStatus::Success);
    EXPECT_EQ(bytes, Bytes("fresh"));
    EXPECT_EQ(LogCount("is not a usable cloud database"), 1) << LogText();

    std::vector<fs::path> aside;
    for (auto& entry : fs::directory_iterator(cloud.Path()))
      if (entry.path().filename().string().find("cloud.sqlite3.broken-") == 0)
        aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(fs::file_size(aside[0]), before) << "the old file is kept as it was";
  }
}

TEST_F(CloudFolderTest, AFolderThatCannotBeUsedIsUnreachableWithOneLogLine) {
  std::ofstream(cloudDir / "a-file") << "x";
  struct Case {
    const char* what;
    fs::path cloud;
    const char* logged;  // null: reachable
  };
  const Case cases[] = {
      {"missing, can be made", cloudDir / "new" / "deeper" / "cloud", nullptr},
      {"a file", cloudDir / "a-file", "is unreachable: it is a file, not a folder"},
      {"under a file", cloudDir / "a-file" / "cloud", "is unreachable: it cannot be reached"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    auto p = Make("Ada", sdk::GamesServiceMode::Ok, c.cloud.string());
    const bool reachable = p->IsReachable();
    EXPECT_EQ(reachable, c.logged == nullptr);
    // Only the reachable case is tested here: its folder must still be missing after the question
    // and appear with the sign-in.
    EXPECT_FALSE(c.logged == nullptr && fs::exists(c.cloud)) << "asking made the folder";
    // Asking again and then signing in must not repeat the log line, which is counted below.
    p->IsReachable();
    EXPECT_EQ(SignIn(*p), reachable);
    if (c.logged) {
      EXPECT_EQ(LogCount(c.logged), 1) << LogText();
    } else {
      EXPECT_TRUE(fs::is_regular_file(c.cloud / "cloud.sqlite3"));
    }
  }
}

TEST_F(CloudFolderTest, AReadOnlyCloudFolderIsUnreachable) {
  const fs::path cloud = cloudDir / "read-only";
  fs::create_directories(cloud);
  // The super-user may write anywhere: the check runs as nobody then.
  const bool root = geteuid() == 0;
  // The test's folder must be open to other users, or the child running as nobody could not get to
  // the one inside it.
  ASSERT_EQ(chmod(cloudDir.Path().c_str(), 0755), 0);
  ASSERT_EQ(chmod(cloud.c_str(), 0555), 0);
  const pid_t pid = Child([&] {
    // The group goes first, because a process that has given up the super-user's id may no longer
    // change its group.
    if (root && (setgid(65534) != 0 || setuid(65534) != 0)) return 77;
    // The child has its own copy of the log, so its lines must be counted there and reported
    // through the exit code.
    log.clear();
    auto p = Make("Ada", sdk::GamesServiceMode::Ok, cloud.string());
    if (p->IsReachable()) return 1;
    if (SignIn(*p)) return 2;
    return LogCount("read-only is unreachable: it cannot be written") == 1 ? 0 : 3;
  });
  const int code = WaitChild(pid);
  // Restored before the skip, which returns from the test and would leave the folder read-only.
  chmod(cloud.c_str(), 0755);
  if (code == 77) GTEST_SKIP() << "cannot drop the super-user's rights here";
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace gamestest
