/*
 * Checks how RotatingFile moves a full log aside and how Log makes use of it. Most tests append
 * ten-byte lines under a 30-byte limit, so three lines fill a file, and then read the current file
 * and its numbered predecessors back from disk. The fixture is built anew for each test, and its
 * TempDir supplies the folder. The last test goes through Log, whose state is shared by the whole
 * process, so it puts the enabled flag back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/RotatingFile.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk, so sizes and newlines compare exactly on any
// platform. A missing file reads as an empty string.
std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class RotatingFileTest : public ::testing::Test {
 protected:
  // Line n, ten bytes with its newline.
  static std::string Line(int n) {
    std::string s = "line " + std::to_string(1000 + n);
    return s + '\n';
  }
  testsupport::TempDir tmp{"nf-rotate"};
  // Refers to what tmp hands out, so tmp must stay declared before it.
  const fs::path& dir = tmp.Path();
};

TEST_F(RotatingFileTest, AFullFileMovesAsideAndOnlyThreeOldOnesAreKept) {
  const fs::path path = dir / "game.log";
  RotatingFile file(path.string(), 30, 3);
  // Three lines fill a file; the fourth starts a new one. 14 lines: 5 files' worth.
  for (int n = 0; n < 14; ++n) {
    ASSERT_TRUE(file.Append(Line(n)));
    // Flushed as written: what is on disk already ends with this line.
    const std::string now = Read(path);
    // Must stop the test here: with fewer than ten bytes the unsigned subtraction below would wrap
    // and substr would throw.
    ASSERT_GE(now.size(), 10u);
    EXPECT_EQ(now.substr(now.size() - 10), Line(n));
  }
  EXPECT_EQ(Read(path), Line(12) + Line(13));
  EXPECT_EQ(Read(file.OldPath(1)), Line(9) + Line(10) + Line(11));
  EXPECT_EQ(Read(file.OldPath(2)), Line(6) + Line(7) + Line(8));
  EXPECT_EQ(Read(file.OldPath(3)), Line(3) + Line(4) + Line(5));
  EXPECT_FALSE(fs::exists(file.OldPath(4))) << "the oldest is dropped";
  EXPECT_EQ(file.OldPath(2), path.string() + ".2");
}

TEST_F(RotatingFileTest, WhatAnEarlierRunWroteCountsTowardsTheLimit) {
  const fs::path path = dir / "events.jsonl";
  // The temporary stream is closed at the end of this statement, so all 30 bytes are on disk
  // before RotatingFile looks.
  std::ofstream(path) << Line(0) << Line(1) << Line(2);
  RotatingFile file(path.string(), 30, 3);
  ASSERT_TRUE(file.Append(Line(3)));
  EXPECT_EQ(Read(path), Line(3));
  EXPECT_EQ(Read(file.OldPath(1)), Line(0) + Line(1) + Line(2));
}

TEST_F(RotatingFileTest, ALineLongerThanTheLimitIsWrittenWholeInAFileOfItsOwn) {
  const fs::path path = dir / "game.log";
  RotatingFile file(path.string(), 30, 3);
  const std::string big(100, 'x');
  ASSERT_TRUE(file.Append(Line(0)));
  // 10 + 100 bytes exceed 30, so Line(0) moves aside first. The next append finds 100 bytes and
  // moves them aside too, which leaves Line(0) as number 2.
  ASSERT_TRUE(file.Append(big));
  ASSERT_TRUE(file.Append(Line(1)));
  EXPECT_EQ(Read(path), Line(1));
  EXPECT_EQ(Read(file.OldPath(1)), big);
  EXPECT_EQ(Read(file.OldPath(2)), Line(0));
}

TEST_F(RotatingFileTest, AFileThatCannotBeOpenedReportsFailure) {
  // A regular file stands where the path needs a folder, so opening fails whatever the user's
  // rights are.
  std::ofstream(dir / "plain") << "a file, not a folder";
  RotatingFile file((dir / "plain" / "game.log").string());
  EXPECT_FALSE(file.Open());
  EXPECT_FALSE(file.Append(Line(0)));
  EXPECT_FALSE(RotatingFile("").Append(Line(0)));
}

TEST_F(RotatingFileTest, TheLogFileRotatesAtOneMegabyte) {
  const fs::path path = dir / "ninefronts.log";
  const bool wasEnabled = Log::Enabled();
  Log::SetEnabled(true);
  Log::Init(path.string(), false);
  const std::string text(1000, 'a');
  // At least 1,100,000 bytes of text: enough to pass the limit once, far too little to pass it
  // twice.
  for (int n = 0; n < 1100; ++n) Log::Info(text);
  Log::Init("", true);
  Log::SetEnabled(wasEnabled);
  ASSERT_TRUE(fs::exists(path.string() + ".1"));
  EXPECT_LE(fs::file_size(path.string() + ".1"), RotatingFile::kDefaultLimit);
  // The file may fall short by less than one record; 1100 leaves 100 bytes for what Log adds to
  // the text.
  EXPECT_GT(fs::file_size(path.string() + ".1"), RotatingFile::kDefaultLimit - 1100);
  EXPECT_FALSE(fs::exists(path.string() + ".2"));
  EXPECT_LT(fs::file_size(path), RotatingFile::kDefaultLimit / 10);
}

}  // namespace
}  // namespace engine
