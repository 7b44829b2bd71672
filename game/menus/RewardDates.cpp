/*
 * Turns points in time into ISO text with a zone offset, and reads back both that text and older
 * date texts written in a device's own style. ParseIso expects fixed positions and takes the
 * offset from the text, so its result does not depend on the device. ParseCulture first splits the
 * text into numbers and an optional half-day marker, then uses the given DateOrder to tell day
 * from month and the current zone to get an instant. Both share the date and clock checks and
 * answer nullopt for text they cannot read.
 */
#include "game/menus/RewardDates.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/WallClock.h"

namespace game {
namespace {

using std::chrono::days;
using std::chrono::seconds;
using std::chrono::sys_days;
using std::chrono::year_month_day;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads exactly `count` digits at `pos`.
std::optional<int> Digits(std::string_view text, std::size_t pos, std::size_t count) {
  // Checked before any character is read, so callers may pass a position at or past the end and
  // get nullopt.
  if (pos + count > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = pos; i < pos + count; ++i) {
    if (!IsDigit(text[i])) return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// ok() checks the day against its month and leap years: 2024-02-29 passes and 2023-02-29 does not.
std::optional<year_month_day> ValidDate(int y, int m, int d) {
  const year_month_day date{std::chrono::year(y), std::chrono::month(static_cast<unsigned>(m)),
                            std::chrono::day(static_cast<unsigned>(d))};
  if (y < 1 || y > 9999 || !date.ok()) return std::nullopt;
  return date;
}

// Second 60 is refused, so a leap second cannot be read.
bool ValidClock(int h, int min, int s) {
  return h >= 0 && h <= 23 && min >= 0 && min <= 59 && s >= 0 && s <= 59;
}

// Markers of the afternoon and the morning in the cultures whose long time has one.
constexpr std::array<std::string_view, 6> kPm = {"PM", "P.M.", "下午", "午後", "오후", "p.m."};
constexpr std::array<std::string_view, 6> kAm = {"AM", "A.M.", "上午", "午前", "오전", "a.m."};

// The numbers are views into the text that was split and must not outlive it. They stand in text
// order: three for the date, then hour, minute and perhaps second.
struct CultureParts {
  std::vector<std::string_view> numbers;
  int half = 0;  // 1 morning, 2 afternoon, 0 none
};

// Splits the text into its digit runs and finds an AM/PM marker; anything else separates.
std::optional<CultureParts> SplitCulture(std::string_view text) {
  CultureParts parts;
  std::size_t i = 0;
  while (i < text.size()) {
    if (IsDigit(text[i])) {
      const std::size_t start = i;
      while (i < text.size() && IsDigit(text[i])) ++i;
      // No field is longer than a four-digit year, and a full date and time has six numbers. The
      // length limit also keeps ToInt far from overflow.
      if (i - start > 4 || parts.numbers.size() >= 6) return std::nullopt;
      parts.numbers.push_back(text.substr(start, i - start));
      continue;
    }
    bool marker = false;
    for (int half = 1; half <= 2 && !marker; ++half)
      for (std::string_view m : half == 1 ? kAm : kPm)
        if (text.substr(i, m.size()) == m) {
          // A second marker makes the half of the day ambiguous, so the whole text is refused.
          if (parts.half != 0) return std::nullopt;
          parts.half = half;
          i += m.size();
          marker = true;
          break;
        }
    // Moves one byte on; the bytes of a longer UTF-8 character that starts no marker are skipped
    // one after another.
    if (!marker) ++i;
  }
  // Date, hour and minute are required; the seconds may be missing.
  if (parts.numbers.size() < 5) return std::nullopt;
  return parts;
}

int ToInt(std::string_view digits) {
  int v = 0;
  for (char c : digits) v = v * 10 + (c - '0');
  return v;
}

}  // namespace

std::string RewardDates::FormatIso(TimePoint t) {
  // floor goes to the earlier second before 1970 as well, where a plain cast would round towards
  // zero.
  const auto whole = std::chrono::floor<seconds>(t);
  const std::tm local = engine::WallClock::Local(whole);
  const long offset = local.tm_gmtoff;
  // The sign is printed on its own, so hours and minutes are taken from the size alone: -12600 s
  // gives '-', 3 and 30, written "-03:30".
  const long absOffset = std::labs(offset);
  char text[96];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02ld:%02ld",
                local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                local.tm_sec, offset < 0 ? '-' : '+', absOffset / 3600, absOffset / 60 % 60);
  return text;
}

std::optional<RewardDates::TimePoint> RewardDates::ParseIso(std::string_view text) {
  // The first 19 characters reach through the seconds. Testing the length first makes the fixed
  // indexes valid.
  if (text.size() < 19 || text[4] != '-' || text[7] != '-' ||
      (text[10] != 'T' && text[10] != ' ') || text[13] != ':' || text[16] != ':')
    return std::nullopt;
  const auto y = Digits(text, 0, 4), mo = Digits(text, 5, 2), d = Digits(text, 8, 2);
  const auto h = Digits(text, 11, 2), mi = Digits(text, 14, 2), s = Digits(text, 17, 2);
  if (!y || !mo || !d || !h || !mi || !s || !ValidClock(*h, *mi, *s)) return std::nullopt;
  const auto date = ValidDate(*y, *mo, *d);
  if (!date) return std::nullopt;
  std::size_t pos = 19;
  // A fraction of a second is allowed and dropped: the store keeps whole seconds.
  if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
    const std::size_t start = ++pos;
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    // A separator needs one to nine digits after it.
    if (pos == start || pos - start > 9) return std::nullopt;
  }
  if (pos >= text.size()) return std::nullopt;  // a time without its offset is not one instant
  long offset = 0;
  if (text[pos] == 'Z' || text[pos] == 'z') {
    ++pos;
  } else if (text[pos] == '+' || text[pos] == '-') {
    const long sign = text[pos] == '-' ? -1 : 1;
    const auto oh = Digits(text, pos + 1, 2);
    std::size_t minutesAt = pos + 3;
    // The colon is optional, so "+0130" and "+01:30" both give 5400 s.
    if (minutesAt < text.size() && text[minutesAt] == ':') ++minutesAt;
    const auto om = Digits(text, minutesAt, 2);
    if (!oh || !om || *oh > 23 || *om > 59) return std::nullopt;
    offset = sign * (*oh * 3600L + *om * 60L);
    pos = minutesAt + 2;
  } else {
    return std::nullopt;
  }
  // Anything left after the offset makes the text invalid.
  if (pos != text.size()) return std::nullopt;
  // The text holds local time, which is UTC plus the offset, so the offset is taken away: 18:00 at
  // +01:00 becomes 17:00 UTC.
  const auto utc = sys_days(*date) + std::chrono::hours(*h) + std::chrono::minutes(*mi) +
                   seconds(*s) - seconds(offset);
  return std::chrono::time_point_cast<std::chrono::system_clock::duration>(utc);
}

// The listed languages decide on their own; the region matters only for English. English with "US"
// is month first, with "GB" day first.
DateOrder RewardDates::CultureOrder(std::string_view language, std::string_view region) {
  for (std::string_view first : {"Chinese", "ChineseSimplified", "ChineseTraditional", "Japanese",
                                 "Korean", "Hungarian", "Lithuanian", "Swedish"})
    if (language == first) return DateOrder::YearMonthDay;
  // English puts the month first in the United States and a few places that follow it.
  if (language == "English" && (region == "US" || region == "PH" || region == "PR" ||
                                region == "UM" || region == "VI" || region == "AS"))
    return DateOrder::MonthDayYear;
  return DateOrder::DayMonthYear;
}

DateOrder RewardDates::DeviceOrder() {
  return CultureOrder(engine::Application::SystemLanguage(), engine::Application::RegionCode());
}

std::optional<RewardDates::TimePoint> RewardDates::ParseCulture(std::string_view text,
                                                                DateOrder order) {
  const auto parts = SplitCulture(text);
  if (!parts) return std::nullopt;
  const auto& n = parts->numbers;
  int y = 0, m = 0, d = 0;
  // A leading four-digit number can only be the year, so the text itself overrides `order` here.
  if (n[0].size() == 4) {
    y = ToInt(n[0]);
    m = ToInt(n[1]);
    d = ToInt(n[2]);
  } else {
    if (n[2].size() != 4 && n[2].size() != 2) return std::nullopt;
    // A two-digit year is taken as 20xx: 30 becomes 2030.
    y = ToInt(n[2]) + (n[2].size() == 2 ? 2000 : 0);
    const bool monthFirst = order == DateOrder::MonthDayYear;
    // "3/4/2030" is 4 March when the month comes first and 3 April otherwise.
    m = ToInt(monthFirst ? n[0] : n[1]);
    d = ToInt(monthFirst ? n[1] : n[0]);
  }
  int h = ToInt(n[3]);
  const int min = ToInt(n[4]);
  const int s = n.size() > 5 ? ToInt(n[5]) : 0;
  if (parts->half != 0) {
    if (h < 1 || h > 12) return std::nullopt;
    // On the 12-hour clock 12 counts as 0: 12 AM gives 0, 12 PM gives 12 and 6 PM gives 18.
    h = h % 12 + (parts->half == 2 ? 12 : 0);
  }
  if (!ValidDate(y, m, d) || !ValidClock(h, min, s)) return std::nullopt;
  std::tm local{};
  // std::tm counts years from 1900 and months from 0.
  local.tm_year = y - 1900;
  local.tm_mon = m - 1;
  local.tm_mday = d;
  local.tm_hour = h;
  local.tm_min = min;
  local.tm_sec = s;
  return engine::WallClock::FromLocal(local);
}

}  // namespace game
