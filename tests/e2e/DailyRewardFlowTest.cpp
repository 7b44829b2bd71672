// The daily reward played through the hub's button with the game's clock pinned to a date
// (--clock-offset, --timezone) and moved on by the script (advance-clock), as a player would
// over a week.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "game/menus/RewardDates.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/StoppedClock.h"

using e2e::PrefValue;
using e2e::RunGame;

namespace {

// 18:00 UTC on 14 March 2030, the calendar's first opening.
testsupport::TimePoint Start() { return testsupport::Utc(2030, 3, 14, 18); }

// Arguments that set the game's clock to `at`, or the second or two after it that the run takes
// to start.
std::vector<std::string> ClockAt(testsupport::TimePoint at, std::vector<std::string> more = {}) {
  // The cast drops the fraction of a second, and the added one keeps the game's clock from
  // starting before `at`. With 100.4 seconds to go, the offset is 100 + 1 = 101, so the clock
  // starts 0.6 seconds past `at`.
  const auto now = std::chrono::system_clock::now();
  const auto offset = std::chrono::duration_cast<std::chrono::seconds>(at - now).count() + 1;
  // UTC is fixed here so the hours written in the tests do not depend on the time zone of the
  // machine running them.
  std::vector<std::string> args = {"--clock-offset", std::to_string(offset), "--timezone", "UTC"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// Seconds between a stored ISO time and `at`; a large number when it does not read.
long long SecondsFrom(const std::string& stored, testsupport::TimePoint at) {
  // The result is signed: a stored time earlier than `at` gives a negative number, which the
  // callers' check against 0 catches.
  const auto t = game::RewardDates::ParseIso(stored);
  // 2^40 seconds passes the callers' "not before" check but fails their "less than 30 seconds"
  // check, so an unreadable time still fails the test.
  if (!t) return 1LL << 40;
  return std::chrono::duration_cast<std::chrono::seconds>(*t - at).count();
}

// Writes one string preference straight into a run's store. The statement needs the prefs table to
// exist, so the callers first let the game start and quit once on that folder. No game may be
// running on it meanwhile, or the two would compete for the file.
void SetStored(const std::string& dataDir, const std::string& key, const std::string& value) {
  sqlite3* db = nullptr;
  // A failed ASSERT returns from this helper only; the calling test carries on and is still marked
  // as failed.
  ASSERT_EQ(sqlite3_open((dataDir + "/prefs.sqlite3").c_str(), &db), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db,
                               "INSERT OR REPLACE INTO prefs(key, type, value) "
                               "VALUES(?, 'string', ?)",
                               -1, &st, nullptr),
            SQLITE_OK);
  sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(st, 2, value.c_str(), -1, SQLITE_TRANSIENT);
  // EXPECT rather than ASSERT, so that a failed write still reaches the finalize and close below.
  EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
  sqlite3_finalize(st);
  sqlite3_close(db);
}

// From the start to the calendar open.
constexpr const char* kOpenCalendar =
    "wait-scene Start 20\n"
    "wait 0.5\n"
    "click DailyBonus\n"
    "wait-object SignPlane 2\n";

// Collects, waits out the received window's pop-in and closes it.
constexpr const char* kCollectAndClose =
    "click Button_Collect\n"
    "wait-object RecieveRewardPlane 2\n"
    "wait 0.7\n"
    "click Button_CloseReceived\n"
    "wait-gone RecieveRewardPlane 1\n";

// Opens the calendar again from the hub.
constexpr const char* kReopen =
    "click DailyBonus\n"
    "wait-object SignPlane 2\n";

}  // namespace

// One run crosses midnight and then the 24-hour mark. The three advances add up: 18:00 + 6:01
// gives 00:01, + 17:57 gives 17:58, + 0:04 gives 18:02. Too early, the collect button answers with
// a text and Day2Bonus stays false.
TEST(DailyRewardFlow, AFirstLaunchAt18HoursOpensDayTwoAt18HoursTheNextDayNotAtMidnight) {
  auto run = RunGame(std::string(kOpenCalendar) + kCollectAndClose +
                         "expect-pref PlayerMoney 5000\n"
                         // 00:01 on the 15th: a new date, not a new day of the calendar.
                         "advance-clock 21660\n" +
                         kReopen +
                         "click Button_Collect\n"
                         "expect-text Text_Content Reward Collected\n"
                         "expect-pref Day2Bonus false\n"
                         "click Button_Close\n"
                         "wait-gone SignPlane 1\n"
                         // 17:58 on the 15th: still not.
                         "advance-clock 64620\n" +
                         kReopen +
                         "click Button_Collect\n"
                         "expect-pref Day2Bonus false\n"
                         "click Button_Close\n"
                         // 18:02: day 2's gun.
                         "advance-clock 240\n" +
                         kReopen +
                         "click Button_Collect\n"
                         "wait-object RecieveRewardPlane 2\n"
                         "expect-text Text_RecievedNum Breaker 12\n"
                         "expect-pref Day2Bonus true\n"
                         "quit\n",
                     ClockAt(Start()));
  // A script step that fails ends the game with a non-zero code. The store is worth reading only
  // after a full run, so the test stops here and prints the output.
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The match stops before the seconds, which depend on how long the game took to start.
  EXPECT_TRUE(run.LogHas("wall clock: 2030-03-14 18:00:")) << run.Log();
  const auto day2 =
      SecondsFrom(PrefValue(run.dataDir, "day2Time"), Start() + std::chrono::hours(24));
  // Day 2 opens 24 hours after the calendar's real start, which falls slightly after 18:00:00. A
  // stored time may therefore be late by the start-up time, but never early.
  EXPECT_GE(day2, 0);
  EXPECT_LT(day2, 30) << PrefValue(run.dataDir, "day2Time");
  // Sixteen characters keep the date, hour and minute and drop the seconds. Day 7 opens six days
  // after day 1: 14 + 6 = 20 March.
  EXPECT_EQ(PrefValue(run.dataDir, "day7Time").substr(0, 16), "2030-03-20T18:00");
}

// 432000 seconds are five days, so days 2 to 6 are open and day 7 is not. The coins are day 1's
// 5000 plus 150000 for the rest, 155000 in all, while the window shows the gun instead of the sum.
TEST(DailyRewardFlow, FiveDaysLaterDaysTwoToSixArePaidInOneCollectionShowingDayTwosGun) {
  auto run =
      RunGame(std::string(kOpenCalendar) + kCollectAndClose + "advance-clock 432000\n" + kReopen +
                  "click Button_Collect\n"
                  "wait-object RecieveRewardPlane 2\n"
                  "wait-object DoAnimation/Image_Gun 0\n"
                  "expect-text Text_RecievedNum Breaker 12\n"
                  "expect-pref PlayerMoney 155000\n"
                  "expect-pref Day6Bonus true\n"
                  "expect-pref Day7Bonus false\n"
                  "expect-pref FirstWeapon 5\n"
                  "quit\n",
              ClockAt(Start()));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The gun is the sixth digit, index 5 counted from zero, the same number that FirstWeapon holds.
  EXPECT_EQ(PrefValue(run.dataDir, "weapon").substr(0, 6), "110001");
  EXPECT_TRUE(run.LogHas("daily reward: paid Breaker 12 and 150000 coins")) << run.Log();
}

// Day 1 is worth 5000 and day 3 is worth 10000, so the doubled total is 2 x 15000 = 30000. Day 2
// is still marked as taken although it adds nothing.
TEST(DailyRewardFlow, AVideoCollectionWithDaysOneAndThreeReadyPays30000) {
  // The player bought day 2's gun before: that day pays nothing, days 1 and 3 pay doubled.
  auto first = RunGame("wait-scene Start 20\nquit\n");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  // The sixth digit marks day 2's gun as owned before the second run starts on the same folder.
  SetStored(first.dataDir, "weapon", "1100010000000000");
  // Day 1 is left uncollected when the clock moves on by two days (172800 seconds), so days 1 to 3
  // are all waiting when the calendar is opened again.
  auto run = RunGame(std::string(kOpenCalendar) +
                         "advance-clock 172800\n"
                         "click Button_Close\n" +
                         kReopen +
                         "click Button_CollectDouble\n"
                         "wait-ad 20\n"
                         "wait-object RecieveRewardPlane 2\n"
                         "expect-text Text_RecievedNum X30000\n"
                         "expect-pref PlayerMoney 30000\n"
                         "expect-pref Day2Bonus true\n"
                         "expect-pref Day3Bonus true\n"
                         "expect-pref Day4Bonus false\n"
                         "quit\n",
                     ClockAt(Start(), {"--ads", "always"}), first.dataDir);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(run.LogHas("IronSource Video Rewarded")) << run.Log();
}

TEST(DailyRewardFlow, AfterDaySevenTheNextStartBeginsANewCalendar) {
  // 518400 seconds are six days, which opens day 7 as well. The total of 155000 equals the one
  // after day 6 in the five-day test, so day 7 adds no coins.
  auto week = RunGame(std::string(kOpenCalendar) + kCollectAndClose + "advance-clock 518400\n" +
                          kReopen + kCollectAndClose +
                          "expect-pref Day7Bonus true\n"
                          "expect-pref PlayerMoney 155000\n" +
                          kReopen +
                          // The same menu scene keeps the finished calendar.
                          "click Button_Collect\n"
                          "expect-text Text_Content Reward Collected\n"
                          "quit\n",
                      ClockAt(Start()));
  ASSERT_EQ(week.exitCode, 0) << week.output;
  EXPECT_EQ(PrefValue(week.dataDir, "weapon").substr(0, 13), "1100010000001");

  const auto restart = Start() + std::chrono::hours(24 * 7);
  // The flags are checked before collecting, because the collection sets Day1Bonus again. The
  // money carries over from the finished week: 155000 + 5000 = 160000.
  auto next = RunGame(std::string(kOpenCalendar) +
                          "expect-pref Day1Bonus false\n"
                          "expect-pref Day7Bonus false\n" +
                          kCollectAndClose + "expect-pref PlayerMoney 160000\nquit\n",
                      ClockAt(restart), week.dataDir);
  ASSERT_EQ(next.exitCode, 0) << next.output;
  EXPECT_TRUE(next.LogHas("daily reward: all seven days taken; a new calendar starts"));
  // Day 2 must be counted from the new start; a date left from the first calendar would lie a week
  // too early and come out negative.
  const auto day2 =
      SecondsFrom(PrefValue(next.dataDir, "day2Time"), restart + std::chrono::hours(24));
  EXPECT_GE(day2, 0);
  EXPECT_LT(day2, 30) << PrefValue(next.dataDir, "day2Time");
}

// Clicks at about 0, 0.3 and 0.5 seconds must leave the window open, and the one at 0.65 must
// close it. A wait of 0 seconds asks for the window to be there at that moment. The second showing
// repeats the 0.5 and 0.65 clicks, so the lock has to start afresh each time.
TEST(DailyRewardFlow, TheReceivedWindowCannotBeClosedBeforeItsPopInEnds) {
  auto run = RunGame(std::string(kOpenCalendar) +
                         "click Button_Collect\n"
                         "wait-object RecieveRewardPlane 1\n"
                         "click Button_CloseReceived\n"
                         "wait 0.3\n"
                         "click Button_CloseReceived\n"
                         "wait 0.2\n"
                         "click Button_CloseReceived\n"
                         "wait-object RecieveRewardPlane 0\n"
                         "wait 0.15\n"
                         "click Button_CloseReceived\n"
                         "wait-gone RecieveRewardPlane 0.2\n"
                         // The next showing too.
                         "advance-clock 86400\n" +
                         kReopen +
                         "click Button_Collect\n"
                         "wait-object RecieveRewardPlane 1\n"
                         "wait 0.5\n"
                         "click Button_CloseReceived\n"
                         "wait-object RecieveRewardPlane 0\n"
                         "wait 0.15\n"
                         "click Button_CloseReceived\n"
                         "wait-gone RecieveRewardPlane 0.2\n"
                         "quit\n",
                     ClockAt(Start()));
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST(DailyRewardFlow, ALanguageChangeBetweenTwoCollectionsLosesNothing) {
  auto english = RunGame(std::string(kOpenCalendar) + kCollectAndClose + "quit\n",
                         ClockAt(Start(), {"--lang", "English"}));
  ASSERT_EQ(english.exitCode, 0) << english.output;
  // At 25 hours only day 2 is due. It pays a gun, so the money stays at 5000. The English run must
  // outlive this one, since it owns the data folder.
  auto german =
      RunGame(std::string(kOpenCalendar) + kCollectAndClose +
                  "expect-pref Day2Bonus true\n"
                  "expect-pref PlayerMoney 5000\n"
                  "quit\n",
              ClockAt(Start() + std::chrono::hours(25), {"--lang", "German"}), english.dataDir);
  ASSERT_EQ(german.exitCode, 0) << german.output;

  // A store an older build wrote on an American device: the dates in its culture's form.
  auto fresh = RunGame("wait-scene Start 20\nquit\n");
  ASSERT_EQ(fresh.exitCode, 0) << fresh.output;
  for (int day = 1; day <= 7; ++day)
    SetStored(fresh.dataDir, "Day" + std::to_string(day) + "Bonus", day == 1 ? "true" : "false");
  // Day 2 becomes 3/15/2030 and day 7 becomes 3/20/2030, each at 6 PM, matching a calendar opened
  // at Start().
  for (int day = 2; day <= 7; ++day)
    SetStored(fresh.dataDir, "day" + std::to_string(day) + "Time",
              "3/" + std::to_string(13 + day) + "/2030 6:00:00 PM");
  // 49 hours after the start is 19:00 on 16 March: days 2 and 3 are open and day 4 is not. Day 1
  // is already marked as taken, so the 10000 coins are day 3's alone.
  auto later =
      RunGame(std::string(kOpenCalendar) + kCollectAndClose +
                  "expect-pref Day2Bonus true\n"
                  "expect-pref Day3Bonus true\n"
                  "expect-pref Day4Bonus false\n"
                  "expect-pref PlayerMoney 10000\n"
                  "quit\n",
              ClockAt(Start() + std::chrono::hours(49), {"--lang", "Japanese"}), fresh.dataDir);
  ASSERT_EQ(later.exitCode, 0) << later.output;
  // After the run the old date is stored in ISO form with its hour unchanged.
  EXPECT_EQ(PrefValue(later.dataDir, "day2Time"), "2030-03-15T18:00:00+00:00");
}

TEST(DailyRewardFlow, BadClockOptionsStopTheGameBeforeItStarts) {
  // The first entry spells out its type because the loop deduces the list's element type from it;
  // the bare braces then convert to it.
  for (std::vector<std::string> args : {std::vector<std::string>{"--clock-offset", "soon"},
                                        {"--clock-offset", "99999999999999"},
                                        {"--timezone", "Asia/Tok yo"},
                                        {"--timezone", "Europe/\x01"}}) {
    auto run = RunGame("", args);
    EXPECT_NE(run.exitCode, 0) << args[0] << " " << args[1] << "\n" << run.output;
    // A missing log reads as empty text, so this also holds when the game stops before creating
    // one.
    EXPECT_FALSE(run.LogHas("Nine Fronts starting")) << args[0] << " " << args[1];
  }
  auto bad = RunGame("wait-scene Start 20\nadvance-clock tomorrow\nquit\n");
  // 3 is the code for a failed script, unlike the options above, which need only be non-zero.
  EXPECT_EQ(bad.exitCode, 3) << bad.output;
  EXPECT_NE(bad.output.find("not a number of seconds"), std::string::npos) << bad.output;
}
