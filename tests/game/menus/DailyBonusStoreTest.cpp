// The daily reward's keys: a new calendar, and the times of stores written by older builds in
// the device culture's form, read whatever the device's language is now.
#include <gtest/gtest.h>

#include "engine/prefs/Preferences.h"
#include "game/menus/DailyBonusStore.h"
#include "tests/support/StoppedClock.h"
#include "tests/support/WorldFixture.h"

namespace game {
namespace {

using testsupport::Utc;

class DailyBonusStoreTest : public testsupport::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    engine::WallClock::SetTimeZone("UTC");
  }
  // Day n's time text: `texts[n - 2]`.
  static void WriteTexts(const std::array<const char*, 6>& texts) {
    for (int day = 2; day <= 7; ++day)
      engine::Preferences::Current().SetString(DailyBonusStore::TimeKey(day),
                                               texts[static_cast<std::size_t>(day - 2)]);
  }
  // The calendar that began at 2030-03-04 18:00 UTC: day n at 18:00 on the (3 + n)th.
  static DailyBonusStore::Times Expected() {
    DailyBonusStore::Times t;
    for (int day = 2; day <= 7; ++day)
      t[static_cast<std::size_t>(day - 2)] = Utc(2030, 3, static_cast<unsigned>(3 + day), 18);
    return t;
  }
};

TEST_F(DailyBonusStoreTest, RestartClearsEveryDayAndCountsTheDaysFromTheStart) {
  auto& p = engine::Preferences::Current();
  for (int day = 1; day <= 7; ++day) DailyBonusStore::SetTaken(day, true);
  DailyBonusStore::SetSeenReady(4);
  ASSERT_TRUE(DailyBonusStore::AllTaken());

  engine::WallClock::SetTimeZone("Asia/Tokyo");
  DailyBonusStore::Restart(Utc(2030, 3, 31, 9));
  for (int day = 1; day <= 7; ++day) {
    EXPECT_EQ(p.GetString(DailyBonusStore::TakenKey(day)), "false") << day;
    EXPECT_FALSE(DailyBonusStore::SeenReady(day)) << day;
  }
  EXPECT_EQ(p.GetString("day2Time"), "2030-04-01T18:00:00+09:00");
  EXPECT_EQ(p.GetString("day7Time"), "2030-04-06T18:00:00+09:00");
  bool rewrite = true;
  const auto times = DailyBonusStore::ReadTimes(DateOrder::YearMonthDay, &rewrite);
  EXPECT_FALSE(rewrite);
  EXPECT_EQ(times[0], Utc(2030, 4, 1, 9));
}

TEST_F(DailyBonusStoreTest, TakenFlagsReadTrueInAnyCaseAndNothingElse) {
  auto& p = engine::Preferences::Current();
  const std::pair<const char*, bool> cases[] = {{"true", true},   {"True", true}, {"TRUE", true},
                                                {"false", false}, {"1", false},   {"", false},
                                                {"truex", false}};
  for (auto [text, taken] : cases) {
    p.SetString("Day3Bonus", text);
    EXPECT_EQ(DailyBonusStore::Taken(3), taken) << text;
  }
  p.SetInt("Day3Bonus", 1);  // another program's idea of a flag
  EXPECT_FALSE(DailyBonusStore::Taken(3));
  EXPECT_TRUE(DailyBonusStore::HasTaken(3));
  p.DeleteKey("Day3Bonus");
  EXPECT_FALSE(DailyBonusStore::HasTaken(3));
}

TEST_F(DailyBonusStoreTest, OlderCultureTextsAreReadInTheOrderThatKeepsTheDaysOneDayApart) {
  struct Case {
    const char* what;
    std::array<const char*, 6> texts;
    DateOrder device;
  };
  const Case cases[] = {
      {"US store, US device",
       {"3/5/2030 6:00:00 PM", "3/6/2030 6:00:00 PM", "3/7/2030 6:00:00 PM", "3/8/2030 6:00:00 PM",
        "3/9/2030 6:00:00 PM", "3/10/2030 6:00:00 PM"},
       DateOrder::MonthDayYear},
      // The language changed from English (US) to German: read day first, 3/5 would be May 3rd.
      {"US store, German device",
       {"3/5/2030 6:00:00 PM", "3/6/2030 6:00:00 PM", "3/7/2030 6:00:00 PM", "3/8/2030 6:00:00 PM",
        "3/9/2030 6:00:00 PM", "3/10/2030 6:00:00 PM"},
       DateOrder::DayMonthYear},
      {"German store, US device",
       {"05.03.2030 18:00:00", "06.03.2030 18:00:00", "07.03.2030 18:00:00", "08.03.2030 18:00:00",
        "09.03.2030 18:00:00", "10.03.2030 18:00:00"},
       DateOrder::MonthDayYear},
      {"Chinese store, US device",
       {"2030/3/5 18:00:00", "2030/3/6 18:00:00", "2030/3/7 18:00:00", "2030/3/8 18:00:00",
        "2030/3/9 18:00:00", "2030/3/10 18:00:00"},
       DateOrder::MonthDayYear},
      // Both readings are dates; only day first keeps them a day apart.
      {"British store, US device",
       {"05/03/2030 18:00:00", "06/03/2030 18:00:00", "07/03/2030 18:00:00", "08/03/2030 18:00:00",
        "09/03/2030 18:00:00", "10/03/2030 18:00:00"},
       DateOrder::MonthDayYear},
      {"ISO and culture mixed",
       {"2030-03-05T18:00:00Z", "3/6/2030 6:00:00 PM", "2030-03-07T19:00:00+01:00",
        "3/8/2030 6:00:00 PM", "2030-03-09T18:00:00Z", "3/10/2030 6:00:00 PM"},
       DateOrder::DayMonthYear},
  };
  for (const auto& c : cases) {
    WriteTexts(c.texts);
    bool rewrite = false;
    EXPECT_EQ(DailyBonusStore::ReadTimes(c.device, &rewrite), Expected()) << c.what;
    EXPECT_TRUE(rewrite) << c.what;
    // Written again, the store reads as ISO with nothing left to upgrade.
    DailyBonusStore::WriteTimes(DailyBonusStore::ReadTimes(c.device));
    EXPECT_EQ(engine::Preferences::Current().GetString("day2Time"), "2030-03-05T18:00:00+00:00");
    EXPECT_EQ(DailyBonusStore::ReadTimes(c.device, &rewrite), Expected()) << c.what;
    EXPECT_FALSE(rewrite) << c.what;
  }
}

TEST_F(DailyBonusStoreTest, AnUnreadableDayIsCountedFromTheNearestReadableOne) {
  WriteTexts({"garbage", "2030-03-06T18:00:00Z", "", "2030-03-08T18:00:00Z", "31/31/2030 9:00",
              "2030-03-10T18:00:00Z"});
  engine::Preferences::Current().SetInt("day4Time", 7);  // another type entirely
  bool rewrite = false;
  EXPECT_EQ(DailyBonusStore::ReadTimes(DateOrder::MonthDayYear, &rewrite), Expected());
  EXPECT_TRUE(rewrite);

  // Nothing readable at all: the caller decides (the window counts from now).
  WriteTexts({"", "x", "y", "z", "", "?"});
  for (const auto& t : DailyBonusStore::ReadTimes(DateOrder::MonthDayYear))
    EXPECT_FALSE(t.has_value());
}

}  // namespace
}  // namespace game
