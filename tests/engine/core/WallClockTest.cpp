// The wall clock every date is read from: its offset, a stopped clock for tests, local days
// across daylight-saving changes, and the zone put back by the reset.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/WallClock.h"
#include "tests/support/StoppedClock.h"

namespace engine {
namespace {

using testsupport::Utc;

TEST(WallClock, OffsetAndAdvanceShiftAStoppedClock) {
  WallClock::FreezeAt(Utc(2030, 3, 14, 18));
  EXPECT_EQ(WallClock::Now(), Utc(2030, 3, 14, 18));
  WallClock::SetOffsetSeconds(3600);
  WallClock::Advance(-7200);
  EXPECT_EQ(WallClock::OffsetSeconds(), -3600);
  EXPECT_EQ(WallClock::Now(), Utc(2030, 3, 14, 17));
  EXPECT_EQ(WallClock::UnixSeconds(), std::chrono::duration_cast<std::chrono::seconds>(
                                          Utc(2030, 3, 14, 17).time_since_epoch())
                                          .count());
}

TEST(WallClock, LocalDaysKeepTheTimeOfDayAcrossDaylightSavingChanges) {
  WallClock::SetTimeZone("Europe/Berlin");
  // 18:00 the day before the clocks go forward: the next 18:00 is 23 hours later...
  const auto before = Utc(2030, 3, 30, 17);
  EXPECT_EQ(WallClock::LocalDaysLater(before, 1), Utc(2030, 3, 31, 16));
  // ...and a week on, still 18:00 local.
  const std::tm week = WallClock::Local(WallClock::LocalDaysLater(before, 7));
  EXPECT_EQ(week.tm_hour, 18);
  EXPECT_EQ(week.tm_mday, 6);
  // Across the autumn change a day is 25 hours.
  EXPECT_EQ(WallClock::LocalDaysLater(Utc(2030, 10, 26, 16), 1), Utc(2030, 10, 27, 17));
  // Month and year ends carry over.
  WallClock::SetTimeZone("UTC");
  EXPECT_EQ(WallClock::LocalDaysLater(Utc(2030, 12, 29, 18), 5), Utc(2031, 1, 3, 18));
  EXPECT_EQ(WallClock::LocalDaysLater(Utc(2028, 2, 28, 18), 1), Utc(2028, 2, 29, 18));
}

TEST(WallClock, FromLocalIsTheInverseOfLocal) {
  for (const char* zone : {"UTC", "Asia/Tokyo", "America/New_York"}) {
    WallClock::SetTimeZone(zone);
    const auto at = Utc(2030, 7, 4, 12, 34, 56);
    EXPECT_EQ(WallClock::FromLocal(WallClock::Local(at)), at) << zone;
  }
}

TEST(WallClock, ResetPutsTheStartingZoneAndTheRunningClockBack) {
  const char* start = std::getenv("TZ");
  const std::string before = start ? start : "<unset>";
  WallClock::SetTimeZone("Asia/Tokyo");
  WallClock::SetTimeZone("UTC");
  WallClock::FreezeAt(Utc(2000, 1, 1));
  WallClock::Reset();
  const char* after = std::getenv("TZ");
  EXPECT_EQ(after ? std::string(after) : "<unset>", before);
  EXPECT_NE(WallClock::Now(), Utc(2000, 1, 1));
  EXPECT_EQ(WallClock::OffsetSeconds(), 0);
}

}  // namespace
}  // namespace engine
