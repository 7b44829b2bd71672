// Script text as outside input: bounded reads, line splitting, strict numbers, quoted echoes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "app/ScriptText.h"
#include "tests/support/TempDir.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Checks how raw script text becomes numbered lines of words, and how bad text is turned into
// short, printable errors. ParseScript does the splitting and takes an optional test for known
// verbs; the number parsers return an empty optional instead of a nearest value. ReadScriptFile is
// tried on real files, a pipe, a device and a folder.
TEST(ScriptText, LinesSplitIntoWordsAndTheRestOfTheText) {
  const auto parsed = ParseScript(
      "\xEF\xBB\xBFwait 1\r\n"
      "\n"
      "   # a comment\n"
      "\texpect-text  Panel/Title   Two  words \r\n"
      "quit");
  ASSERT_TRUE(parsed.ok());
  ASSERT_EQ(parsed.lines.size(), 3u);
  EXPECT_EQ(parsed.lines[0].number, 1);
  EXPECT_EQ(parsed.lines[0].words, (std::vector<std::string>{"wait", "1"}));
  EXPECT_EQ(parsed.lines[1].number, 4);
  EXPECT_EQ(parsed.lines[1].words,
            (std::vector<std::string>{"expect-text", "Panel/Title", "Two", "words"}));
  // The rest begins after the first argument and keeps its spacing, even the trailing space; only
  // the carriage return is dropped.
  EXPECT_EQ(parsed.lines[1].rest, "Two  words ");
  EXPECT_EQ(parsed.lines[2].number, 5);
  EXPECT_TRUE(parsed.lines[2].rest.empty());
}

TEST(ScriptText, OversizedAndUnknownLinesAreErrorsWithShortQuotes) {
  const auto known = [](std::string_view verb) { return verb == "wait"; };
  const std::string huge(10 * 1000 * 1000, 'x');
  // A 10 MB script is refused whole, before any line is looked at.
  auto parsed = ParseScript(huge, known);
  ASSERT_EQ(parsed.errorCount, 1u);
  EXPECT_EQ(parsed.errors[0].line, 0);
  EXPECT_LT(parsed.errors[0].message.size(), 100u);

  const std::string longLine(kMaxScriptLineBytes + 1, 'w');
  // One byte under the line limit, so this line passes the length check and fails as an unknown
  // verb instead. The line before it is one byte over, 4097.
  const std::string longVerb(kMaxScriptLineBytes - 1, 'v');
  parsed = ParseScript("wait 1\n" + longLine + "\n" + longVerb + "\nbogus\x1b[2J\n", known);
  EXPECT_TRUE(parsed.lines.size() == 1u && parsed.lines[0].words[0] == "wait");
  ASSERT_EQ(parsed.errorCount, 3u);
  EXPECT_EQ(parsed.errors[0].line, 2);
  EXPECT_NE(parsed.errors[0].message.find("4097 bytes"), std::string::npos);
  EXPECT_EQ(parsed.errors[1].line, 3);
  EXPECT_LT(parsed.errors[1].message.size(), kMaxQuotedBytes + 40);
  // The escape byte becomes a question mark, so an echoed line cannot drive the terminal.
  EXPECT_EQ(parsed.errors[2].message, "unknown command 'bogus?[2J'");

  // Every bad line counts, only the first few are kept.
  std::string many;
  for (int i = 0; i < 50; ++i) many += "nope\n";
  parsed = ParseScript(many, known);
  EXPECT_EQ(parsed.errorCount, 50u);
  EXPECT_EQ(parsed.errors.size(), ParsedScript::kMaxErrors);
}

TEST(ScriptText, NumbersAreStrictAndInRange) {
  struct Case {
    const char* text;
    std::optional<double> seconds;  // as a wait's 0..one day
  };
  // 1e300 is a valid double but out of range, while 1e400 does not fit a double at all; both are
  // refused. -0 compares equal to 0 and passes.
  const Case cases[] = {
      {"0", 0},         {"2", 2},      {"0.5", 0.5},       {".5", 0.5},  {"1e3", 1000},
      {"86400", 86400}, {"-0", 0},     {"", std::nullopt}, {"-1", {}},   {"86400.5", {}},
      {"1e300", {}},    {"1e400", {}}, {"inf", {}},        {"-inf", {}}, {"nan", {}},
      {"NAN", {}},      {"0x10", {}},  {"2s", {}},         {"1 ", {}},   {" 1", {}},
      {"+1", {}},       {"1,5", {}},   {"1e", {}},         {"--1", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseScriptNumber(c.text, 0, kMaxScriptSeconds), c.seconds);
  }
  struct IntCase {
    const char* text;
    std::optional<int> id;  // as an event id 0..29
  };
  const IntCase ints[] = {
      {"0", 0},    {"29", 29},  {"30", {}}, {"-1", {}}, {"1e20", {}},
      {"6.0", {}}, {"0x6", {}}, {"6 ", {}}, {"", {}},   {"99999999999999999999", {}}};
  for (const IntCase& c : ints) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseScriptInt(c.text, 0, 29), c.id);
  }
}

TEST(ScriptText, QuotesAreCutAtACharacterBoundary) {
  EXPECT_EQ(QuoteScriptText("a\tb\x7f"), "'a?b?'");
  // 'x' then two-byte characters: the cut falls inside one and backs off to its start.
  std::string text = "x";
  // With the leading x, each character starts at an odd offset. An even limit of N bytes therefore
  // splits one, and N - 1 bytes are kept, ending in a whole character's second byte, 0xA9.
  for (int i = 0; i < 200; ++i) text += "\xC3\xA9";
  const std::string cut = CutScriptText(text);
  ASSERT_EQ(cut.substr(cut.size() - 3), "...");
  EXPECT_EQ(cut.size() - 3, kMaxQuotedBytes - 1);
  EXPECT_EQ(static_cast<unsigned char>(cut[cut.size() - 4]), 0xA9);
}

TEST(ScriptFile, OnlyABoundedRegularFileIsRead) {
  const testsupport::TempDir dir("nf-script");
  const fs::path good = dir / "good.txt";
  std::ofstream(good) << "wait 1\nquit\n";
  std::string text, error;
  ASSERT_TRUE(ReadScriptFile(good.string(), &text, &error)) << error;
  EXPECT_EQ(text, "wait 1\nquit\n");

  const fs::path big = dir / "big.txt";
  std::ofstream(big) << std::string(kMaxScriptBytes + 1, '\n');
  const fs::path fifo = dir / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);  // nobody writes to it: must not block
  struct Case {
    std::string path;
    const char* reason;
  };
  const Case cases[] = {
      {"/dev/zero", "not a regular file"},       {fifo.string(), "not a regular file"},
      {dir.String(), "not a regular file"},      {(dir / "missing").string(), "No such file"},
      {big.string(), "more than 1048576 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // A failed read must leave the caller's text alone, so a known value is put back before each
    // case.
    text = "untouched";
    EXPECT_FALSE(ReadScriptFile(c.path, &text, &error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(text, "untouched");
  }
}

}  // namespace
}  // namespace app
