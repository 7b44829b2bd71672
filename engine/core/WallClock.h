#pragma once
// The date and time of day as the game sees them: the system clock, shifted by an offset that a
// run (--clock-offset) or a script (advance-clock) sets, so that calendars and daily prizes can
// be tried across days without waiting. Everything that reads a date reads it here.
#include <chrono>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace engine {

class WallClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  WallClock() = delete;

  // The shifted time.
  static TimePoint Now();
  // Seconds since 1970-01-01 UTC, shifted.
  static std::int64_t UnixSeconds();
  // Broken-down local time of `t` (the TZ variable and --timezone decide the zone).
  static std::tm Local(TimePoint t);
  static std::tm LocalNow() { return Local(Now()); }
  // The local zone's offset from UTC at `t`, in seconds east of Greenwich.
  static long UtcOffsetSeconds(TimePoint t);
  // The instant of a local date and time (fields as Local gives them; fields out of their range
  // carry over, tm_isdst is worked out). Nullopt when the result cannot be represented.
  static std::optional<TimePoint> FromLocal(std::tm local);
  // The same local time of day `days` calendar days after `t`: a day across a daylight-saving
  // change is 23 or 25 hours long.
  static TimePoint LocalDaysLater(TimePoint t, int days);

  static void SetOffsetSeconds(std::int64_t seconds);
  static std::int64_t OffsetSeconds();
  static void Advance(std::int64_t seconds);
  // Uses `zone` (a TZ value such as "Asia/Tokyo" or "UTC+3") for local time from now on.
  static void SetTimeZone(const std::string& zone);

  // Stops the clock at `at` (tests: dates that do not move between two lines). The offset still
  // applies, so Advance moves a stopped clock too.
  static void FreezeAt(TimePoint at);

  // Back to the running, unshifted system clock and the zone the process started with.
  static void Reset();
};

}  // namespace engine
