/*
 * Checks how ClipForLog shortens long text and that Log applies the same cut to a whole line
 * before its observer gets it. The limit counts characters while the size reported after a cut
 * counts bytes, so the cases mix one- to four-byte UTF-8 characters with broken sequences.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(ClipForLogTest, LongValuesAreCutBetweenCharactersAndSayTheirSize) {
  const std::string e = "\xC3\xA9";             // é, two bytes
  const std::string han = "\xE6\xBC\xA2";       // 漢, three bytes
  const std::string clef = "\xF0\x9D\x84\x9E";  // 𝄞, four bytes
  auto times = [](const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
  };
  struct Case {
    const char* name;
    std::string text;
    std::size_t max;
    std::string want;
  };
  // In "three-byte", the limit of 3 keeps the "a" and two of the five characters, and the size is
  // 1 + 5 * 3 = 16 bytes. In the lead byte case the literal is split before "b", because b is a
  // hex digit and would join the escape.
  const std::vector<Case> cases = {
      {"short stays", "abc", 300, "abc"},
      {"exactly the limit stays", std::string(300, 'a'), 300, std::string(300, 'a')},
      {"one over is cut", std::string(301, 'a'), 300, std::string(300, 'a') + "… (301 bytes)"},
      {"a megabyte", std::string(1 << 20, 'v'), 300, std::string(300, 'v') + "… (1048576 bytes)"},
      {"two-byte characters count once", times(e, 400), 300, times(e, 300) + "… (800 bytes)"},
      {"fewer characters than bytes stay", times(e, 200), 300, times(e, 200)},
      {"three-byte", "a" + times(han, 5), 3, "a" + times(han, 2) + "… (16 bytes)"},
      {"four-byte", times(clef, 3), 2, times(clef, 2) + "… (12 bytes)"},
      // Broken sequences: each stray byte is a character, so a cut never lands inside a
      // whole sequence and a run of stray bytes is still cut.
      {"stray continuation bytes", std::string(1000, '\x80'), 4,
       std::string(4, '\x80') + "… (1000 bytes)"},
      {"lead byte without its tail", "\xE6\xBC" + std::string(10, 'b'), 3,
       "\xE6\xBC"
       "b… (12 bytes)"},
      {"nothing kept", "abc", 0, "… (3 bytes)"},
  };
  for (const auto& c : cases) EXPECT_EQ(ClipForLog(c.text, c.max), c.want) << c.name;
}

TEST(ClipForLogTest, AnOverlongLogLineIsCutBeforeAnyoneSeesIt) {
  const bool wasEnabled = Log::Enabled();
  Log::SetEnabled(true);
  std::string seen;
  Log::SetObserver([&](Log::Level, std::string_view text) { seen = text; });
  Log::Init("", false);
  Log::Info(std::string(1 << 20, 'x'));
  // Removed before the next Init so that nothing logged later can replace the captured line.
  Log::SetObserver({});
  Log::Init("", true);
  Log::SetEnabled(wasEnabled);
  EXPECT_EQ(seen, std::string(Log::kMaxLineChars, 'x') + "… (1048576 bytes)");
}

}  // namespace
}  // namespace engine
