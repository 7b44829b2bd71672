/*
 * Checks DecodeUtf8 in three ways: against a table of hand-picked byte strings, by a round trip
 * through a small encoder kept here, and on random bytes where only the form of the output can be
 * judged. The table pins down how many replacement characters malformed input yields, which the
 * other two tests do not. The encoder shares no code with the decoder's table cases, and its
 * caller must keep surrogates away from it.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr char32_t R = kReplacementChar;

struct DecodeCase {
  const char* name;
  // A std::string rather than a char pointer, so that a zero byte can sit inside the input when
  // the length is given.
  std::string bytes;
  std::u32string expected;
};

class DecodeUtf8Cases : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeUtf8Cases, DecodesOrReplaces) {
  const DecodeCase& c = GetParam();
  const std::vector<char32_t> got = DecodeUtf8(c.bytes);
  EXPECT_EQ(std::u32string(got.begin(), got.end()), c.expected) << c.name;
}

// The number of R's matters. A lead byte with valid but too few continuations collapses into one:
// E7 AE at the end gives a single R. Where the second byte can't follow the lead, each byte is
// replaced by itself: E0 must be followed by A0 to BF, so E0 80 AF gives three.
INSTANTIATE_TEST_SUITE_P(
    Utf8, DecodeUtf8Cases,
    ::testing::Values(DecodeCase{"empty", "", U""}, DecodeCase{"ascii", "Hi!", U"Hi!"},
                      DecodeCase{"embedded nul", std::string("a\0b", 3),
                                 std::u32string(U"a\0b", 3)},
                      DecodeCase{"two byte", "\xC3\xA9", U"\u00E9"},
                      DecodeCase{"three byte", "\xE7\xAE\x80", U"\u7B80"},
                      DecodeCase{"four byte", "\xF0\x9F\x98\x80", U"\U0001F600"},
                      DecodeCase{"largest scalar", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
                      DecodeCase{"stray continuation", "a\x80z", {U'a', R, U'z'}},
                      DecodeCase{"invalid lead bytes", "\xC0\xC1\xF5\xFF", {R, R, R, R}},
                      DecodeCase{"overlong two byte", "\xC0\xAF", {R, R}},
                      DecodeCase{"overlong three byte", "\xE0\x80\xAF", {R, R, R}},
                      DecodeCase{"overlong four byte", "\xF0\x8F\xBF\xBF", {R, R, R, R}},
                      DecodeCase{"surrogate", "\xED\xA0\x80", {R, R, R}},
                      DecodeCase{"past U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
                      DecodeCase{"truncated at end", "ok\xE7\xAE", {U'o', U'k', R}},
                      // The byte that breaks a sequence is decoded afresh, not swallowed.
                      DecodeCase{"truncated before ascii",
                                 "\xE7\xAE"
                                 "A",
                                 {R, U'A'}},
                      DecodeCase{"truncated before lead", "\xF0\x9F\xE7\xAE\x80", {R, U'\u7B80'}}),
    [](const ::testing::TestParamInfo<DecodeCase>& param_info) {
      // GoogleTest accepts only letters, digits and underscores in these names, so "two byte"
      // becomes "two_byte". Names must still differ after this replacement.
      std::string n = param_info.param.name;
      for (char& ch : n) {
        // The cast matters because isalnum is undefined for negative values other than EOF, which
        // a signed char could hold.
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return n;
    });

// Picks the shortest form by range and does not reject surrogates or values past 0x10FFFF. For
// U+00E9, 0xC0 | 3 gives C3 and 0x80 | 0x29 gives A9.
std::string Encode(char32_t cp) {
  std::string s;
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (cp >> 18));
    s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return s;
}

TEST(DecodeUtf8, RoundTripsEveryScalarValue) {
  std::string all;
  std::u32string expected;
  // Steps by one through the one and two byte forms, then samples each 61st value to keep the
  // string small. As 61 shares no factor with 64, the low six bits keep changing from sample to
  // sample.
  for (char32_t cp = 0; cp <= 0x10FFFF; cp += (cp < 0x800 ? 1 : 61)) {
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;
    all += Encode(cp);
    expected += cp;
  }
  const std::vector<char32_t> got = DecodeUtf8(all);
  EXPECT_EQ(std::u32string(got.begin(), got.end()), expected);
}

TEST(DecodeUtf8, RandomBytesGiveOnlyScalarValues) {
  // The fixed seed gives the same bytes on each run, so a failure can be repeated.
  std::mt19937 rng(7);
  std::string bytes(100 * 1024, '\0');
  for (char& b : bytes) b = static_cast<char>(rng() & 0xFF);
  const std::vector<char32_t> got = DecodeUtf8(bytes);
  ASSERT_FALSE(got.empty());
  // Each decoded value uses up at least one byte, so there can't be more values than bytes.
  EXPECT_LE(got.size(), bytes.size());
  for (char32_t cp : got) {
    ASSERT_LE(cp, 0x10FFFFu);
    ASSERT_FALSE(cp >= 0xD800 && cp <= 0xDFFF);
  }
}

}  // namespace
}  // namespace engine
