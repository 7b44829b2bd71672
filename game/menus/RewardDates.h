#pragma once
// The date texts of the daily reward's store. Times are written as ISO 8601 local time with the
// zone's offset ("2030-03-15T18:00:00+01:00"): one instant, read back the same whatever the
// device's language or zone is later. Stores of older builds hold the device culture's general
// date form instead ("3/15/2030 6:00:00 PM", "15.03.2030 18:00:00", "2030/3/15 18:00:00"),
// which is still read, as local time of the zone in use now.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Which comes first in a culture's short date.
enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

class RewardDates {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  RewardDates() = delete;

  // Local time of the wall clock's zone, whole seconds, with its offset.
  static std::string FormatIso(TimePoint t);
  // "YYYY-MM-DDTHH:MM:SS" with an optional fraction and "Z", "+HH:MM" or "+HHMM"; nullopt for
  // anything else, out-of-range fields included.
  static std::optional<TimePoint> ParseIso(std::string_view text);

  // The short-date order of a culture, from the engine's language name and a region code.
  static DateOrder CultureOrder(std::string_view language, std::string_view region);
  // The order of this device's culture now.
  static DateOrder DeviceOrder();
  // A general date form (short date, then long time, with an optional AM/PM marker in English,
  // Chinese, Japanese or Korean) as local time. A date whose year comes last is read day first
  // or month first as `order` says (year-first orders read it day first).
  static std::optional<TimePoint> ParseCulture(std::string_view text, DateOrder order);
};

}  // namespace game
