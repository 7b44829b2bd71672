// The daily reward's date texts: ISO 8601 instants written and read back in any zone, and the
// culture forms older stores hold.
#include <gtest/gtest.h>

#include "game/menus/RewardDates.h"
#include "tests/support/StoppedClock.h"

namespace game {
namespace {

using testsupport::Utc;

TEST(RewardDates, IsoTextIsLocalTimeWithItsOffsetAndReadsBackAsTheSameInstant) {
  struct Case {
    const char* zone;
    testsupport::TimePoint at;
    const char* text;
  };
  // The New York row crosses a date line: 03:30:05 UTC on 1 November less four hours is 23:30:05
  // on 31 October. Kolkata covers an offset that is not a whole hour, and Berlin shows that the
  // offset belongs to the date and not just to the zone.
  const Case cases[] = {
      {"UTC", Utc(2030, 3, 14, 18), "2030-03-14T18:00:00+00:00"},
      {"Asia/Tokyo", Utc(2030, 3, 14, 9), "2030-03-14T18:00:00+09:00"},
      // Either side of the spring change in Berlin.
      {"Europe/Berlin", Utc(2030, 3, 30, 17), "2030-03-30T18:00:00+01:00"},
      {"Europe/Berlin", Utc(2030, 3, 31, 16), "2030-03-31T18:00:00+02:00"},
      {"America/New_York", Utc(2030, 11, 1, 3, 30, 5), "2030-10-31T23:30:05-04:00"},
      {"Asia/Kolkata", Utc(2030, 1, 1, 0), "2030-01-01T05:30:00+05:30"},
  };
  for (const auto& c : cases) {
    engine::WallClock::SetTimeZone(c.zone);
    EXPECT_EQ(RewardDates::FormatIso(c.at), c.text) << c.zone;
    // Read in another zone, still the same moment.
    engine::WallClock::SetTimeZone("America/Los_Angeles");
    // Writing depends on the zone set at that moment, but reading must rely on the offset in the
    // text alone. Were the current zone used, each of these would come back hours off.
    EXPECT_EQ(RewardDates::ParseIso(c.text), c.at) << c.text;
  }
}

TEST(RewardDates, IsoReaderTakesTheUsualOffsetFormsAndRefusesEverythingElse) {
  EXPECT_EQ(RewardDates::ParseIso("2030-03-14T18:00:00Z"), Utc(2030, 3, 14, 18));
  // A space may stand for the T and the offset may lack its colon. 18:00 at +05:30 is 12:30 UTC.
  EXPECT_EQ(RewardDates::ParseIso("2030-03-14 18:00:00+0530"), Utc(2030, 3, 14, 12, 30));
  // The fraction is accepted but dropped, and a negative offset is added back: 18:00 at -01:00
  // gives 19:00 UTC with no microseconds left.
  EXPECT_EQ(RewardDates::ParseIso("2030-03-14T18:00:00.123456-01:00"), Utc(2030, 3, 14, 19));
  // 29 February passes in 2028, a leap year, while the same day of 2029 is among the refused texts
  // below.
  EXPECT_EQ(RewardDates::ParseIso("2028-02-29T00:00:00Z"), Utc(2028, 2, 29));
  // Refused are texts without an offset or seconds, days and months outside the calendar, hours,
  // minutes and offsets out of range, an empty fraction, a sign in place of a digit, and trailing
  // or cut-off text. Each must give an empty result, never a nearby date.
  for (const char* bad :
       {"", "2030-03-14T18:00:00", "2030-03-14T18:00", "2030-02-30T10:00:00Z",
        "2029-02-29T10:00:00Z", "2030-13-01T10:00:00Z", "2030-00-10T10:00:00Z",
        "2030-03-14T24:00:00Z", "2030-03-14T18:60:00Z", "2030-03-14T18:00:00+24:00",
        "2030-03-14T18:00:00+01:60", "2030-03-14T18:00:00Zjunk", "2030-03-14T18:00:00.Z",
        "3/14/2030 6:00:00 PM", "+030-03-14T18:00:00Z", "2030-03-14T18:00:00+1"})
    EXPECT_FALSE(RewardDates::ParseIso(bad).has_value()) << bad;
}

TEST(RewardDates, CultureFormsOfOlderStoresAreReadAsLocalTime) {
  // With the zone at UTC, local time equals UTC, so the expected instants can be written down
  // directly.
  engine::WallClock::SetTimeZone("UTC");
  const auto sixPm = Utc(2030, 3, 15, 18);
  struct Case {
    const char* text;
    DateOrder order;
    testsupport::TimePoint at;
  };
  // The order settles what the numbers alone cannot, while separators, leading zeros and the place
  // of the day-half marker may vary. With a marker, 12 AM is hour 0 and 12:30 PM stays 12:30, so
  // 12 is not simply added for PM.
  const Case cases[] = {
      {"3/15/2030 6:00:00 PM", DateOrder::MonthDayYear, sixPm},     // en-US
      {"15/03/2030 18:00:00", DateOrder::DayMonthYear, sixPm},      // en-GB, pt-BR, fr
      {"15.03.2030 18:00:00", DateOrder::DayMonthYear, sixPm},      // de, ru
      {"2030/3/15 18:00:00", DateOrder::YearMonthDay, sixPm},       // zh-CN
      {"2030/03/15 18:00:00", DateOrder::YearMonthDay, sixPm},      // ja-JP
      {"2030/3/15 下午 06:00:00", DateOrder::YearMonthDay, sixPm},  // zh-TW
      {"2030/3/15 午後 6:00:00", DateOrder::YearMonthDay, sixPm},   // ja with a marker
      {"2030-03-15 오후 6:00:00", DateOrder::YearMonthDay, sixPm},  // ko-KR
      {"15-3-2030 18:00:00", DateOrder::DayMonthYear, sixPm},       // nl
      {"15/03/30 18:00", DateOrder::DayMonthYear, sixPm},           // two-digit year, no seconds
      {"3/15/2030 12:00:00 AM", DateOrder::MonthDayYear, Utc(2030, 3, 15, 0)},
      {"3/15/2030 12:30:00 PM", DateOrder::MonthDayYear, Utc(2030, 3, 15, 12, 30)},
      // A year-first device reads a year-last date day first.
      {"15/03/2030 18:00:00", DateOrder::YearMonthDay, sixPm},
  };
  for (const auto& c : cases) EXPECT_EQ(RewardDates::ParseCulture(c.text, c.order), c.at) << c.text;

  // With a marker the hour must lie between 1 and 12, so both 13:00 PM and 0:00 AM fail. A date
  // without a time, a three-digit year, a second marker and a month of 13 fail too.
  for (const char* bad : {"3/15/2030", "13/13/2030 10:00:00", "2/30/2030 10:00:00 AM",
                          "3/15/2030 13:00:00 PM", "3/15/2030 0:00:00 AM", "3/15/2030 25:00:00",
                          "3/15/203 10:00:00", "3/15/2030 10:00:00 AM PM", "", "true"})
    EXPECT_FALSE(RewardDates::ParseCulture(bad, DateOrder::MonthDayYear).has_value()) << bad;
}

TEST(RewardDates, EachCultureHasItsShortDateOrder) {
  struct Case {
    const char* language;
    const char* region;
    DateOrder order;
  };
  // For English the region decides: US puts the month first, GB and AU the day. German with region
  // US still gives day first, so the region by itself is not enough to choose the order.
  const Case cases[] = {
      {"English", "US", DateOrder::MonthDayYear},
      {"English", "GB", DateOrder::DayMonthYear},
      {"English", "AU", DateOrder::DayMonthYear},
      {"German", "US", DateOrder::DayMonthYear},
      {"Portuguese", "BR", DateOrder::DayMonthYear},
      {"ChineseSimplified", "CN", DateOrder::YearMonthDay},
      {"ChineseTraditional", "TW", DateOrder::YearMonthDay},
      {"Japanese", "JP", DateOrder::YearMonthDay},
      {"Korean", "KR", DateOrder::YearMonthDay},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RewardDates::CultureOrder(c.language, c.region), c.order) << c.language << c.region;
}

}  // namespace
}  // namespace game
