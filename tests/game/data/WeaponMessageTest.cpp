/*
 * Checks how ParseWeaponMessages turns JSON text into WeaponMessage records, which it hands to a
 * callback one at a time, and how a text is then found by weapon name and by language. Record
 * builds one JSON entry and Parse collects what the callback receives, so a test can compare the
 * added records with the returned flag. A broken document adds nothing, while a bad record stops
 * the reading but leaves the earlier ones added; either way one error is logged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/WeaponMessage.h"
#include "game/frame/GameConst.h"
#include "tests/game/data/LogCapture.h"

namespace game {
namespace {

// The arguments are pasted in without escaping, so a quote in name or english would break the
// JSON. `extra` goes in before the closing brace and must bring its own leading comma, as in
// ,"note":1.
std::string Record(const std::string& name, const std::string& english,
                   const std::string& extra = "") {
  return R"({"weaponName":")" + name + R"(","chinese_Des":"zh","chinese_Des_Tra":"tw",)" +
         R"("english_Des":")" + english + R"(","japanese_Des":"ja","portuguese_Des":"pt")" + extra +
         "}";
}

// Records received before a failure are returned too, so only `ok` tells a complete reading from
// one that stopped early. It may be null.
std::vector<WeaponMessage> Parse(const std::string& text, bool* ok = nullptr) {
  std::vector<WeaponMessage> added;
  const bool result =
      ParseWeaponMessages(text, [&](const WeaponMessage& m) { added.push_back(m); });
  if (ok) *ok = result;
  return added;
}

TEST(WeaponMessageTest, ReadsRecordsInOrderIgnoringOtherMembers) {
  bool ok = false;
  const auto added = Parse(R"({"version":2,"weapons":[)" + Record("A", "first", R"(,"note":1)") +
                               "," + Record("B", "second") + "]}",
                           &ok);
  EXPECT_TRUE(ok);
  ASSERT_EQ(added.size(), 2u);
  EXPECT_EQ(added[0].weaponName, "A");
  EXPECT_EQ(added[0].english_Des, "first");
  EXPECT_EQ(added[0].chinese_Des, "zh");
  EXPECT_EQ(added[0].chinese_Des_Tra, "tw");
  EXPECT_EQ(added[0].japanese_Des, "ja");
  EXPECT_EQ(added[0].portuguese_Des, "pt");
  EXPECT_EQ(added[1].weaponName, "B");
}

TEST(WeaponMessageTest, BrokenDocumentsAddNothing) {
  // The key is matched with its exact case and must hold an array, so "Weapons" fails just as an
  // absent key does.
  const char* cases[] = {
      "",
      "{",
      "[]",
      "\"weapons\"",
      "{}",
      R"({"weapons":{}})",
      R"({"Weapons":[]})",
      "{\"weapons\":[{\"weaponName\":\"\xff\xfe\"}]}",  // not UTF-8
  };
  for (const char* text : cases) {
    testutil::LogCapture log;
    // Starts as true, so a flag that was left untouched would fail the check below.
    bool ok = true;
    EXPECT_TRUE(Parse(text, &ok).empty()) << text;
    EXPECT_FALSE(ok) << text;
    EXPECT_EQ(log.Errors().size(), 1u) << text;
  }
}

// A record that lacks a text (or has a non-text one) stops the reading; the ones before stay.
TEST(WeaponMessageTest, BadRecordStopsTheReading) {
  // In order: no portuguese_Des, a number as english_Des, no weaponName, a null weaponName, and an
  // entry that is not an object.
  const std::string cases[] = {
      R"({"weaponName":"Bad","chinese_Des":"zh","chinese_Des_Tra":"tw","english_Des":"en",)"
      R"("japanese_Des":"ja"})",
      R"({"weaponName":"Bad","chinese_Des":"zh","chinese_Des_Tra":"tw","english_Des":5,)"
      R"("japanese_Des":"ja","portuguese_Des":"pt"})",
      R"({"chinese_Des":"zh","chinese_Des_Tra":"tw","english_Des":"en","japanese_Des":"ja",)"
      R"("portuguese_Des":"pt"})",
      R"({"weaponName":null,"chinese_Des":"zh","chinese_Des_Tra":"tw","english_Des":"en",)"
      R"("japanese_Des":"ja","portuguese_Des":"pt"})",
      R"("just text")",
  };
  for (const auto& bad : cases) {
    testutil::LogCapture log;
    bool ok = true;
    // The bad record stands between two good ones: A has been added by then, and C is never
    // reached.
    const auto added = Parse(
        R"({"weapons":[)" + Record("A", "a") + "," + bad + "," + Record("C", "c") + "]}", &ok);
    EXPECT_FALSE(ok) << bad;
    ASSERT_EQ(added.size(), 1u) << bad;
    EXPECT_EQ(added[0].weaponName, "A");
    EXPECT_EQ(log.Errors().size(), 1u);
  }
}

// A repeated name is not a parse failure: the call returns true, and the table ends up with one
// M79 that holds the first text.
TEST(WeaponMessageTest, DuplicateNamesKeepTheFirstInTheTable) {
  auto& table = GameConst::GetInstance();
  // The table is shared by the whole process, so it is reset before use and again at the end to
  // keep M79 out of other tests.
  table.ResetForTests();
  EXPECT_TRUE(ParseWeaponMessages(
      R"({"weapons":[)" + Record("M79", "first") + "," + Record("M79", "second") + "]}",
      [&](const WeaponMessage& m) { table.AddWeaponMessageDeci(m); }));
  ASSERT_EQ(table.WeaponMessageDeci().count("M79"), 1u);
  EXPECT_EQ(table.WeaponMessageDeci().at("M79").english_Des, "first");
  table.ResetForTests();
}

TEST(WeaponMessageTest, DescriptionFollowsLanguage) {
  // The initialiser goes by position, so reordering the fields of WeaponMessage would mix up these
  // texts.
  const WeaponMessage m{"M79", "zh", "tw", "en", "ja", "pt"};
  struct Case {
    GameLanguage language;
    const char* text;
  };
  // A language value without a text of its own, here 6 and 0, gives the English one.
  const Case cases[] = {
      {GameLanguage::ChineseSimplified, "zh"},
      {GameLanguage::ChineseTraditional, "tw"},
      {GameLanguage::English, "en"},
      {GameLanguage::Japanese, "ja"},
      {GameLanguage::Portuguese, "pt"},
      {static_cast<GameLanguage>(6), "en"},  // e.g. German: we have no text for it
      {static_cast<GameLanguage>(0), "en"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(m.Description(c.language), c.text) << static_cast<int>(c.language);
  }
}

}  // namespace
}  // namespace game
