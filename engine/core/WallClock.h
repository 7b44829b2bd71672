#pragma once
// The date and time of day as the game sees them: the system clock, shifted by an offset that a
// run (--clock-offset) or a script (advance-clock) sets, so that calendars and daily prizes can
// be tried across days without waiting. Everything that reads a date reads it here.
#include <chrono>
#include <cstdint>
#include <ctime>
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

  static void SetOffsetSeconds(std::int64_t seconds);
  static std::int64_t OffsetSeconds();
  static void Advance(std::int64_t seconds);
  // Uses `zone` (a TZ value such as "Asia/Tokyo" or "UTC+3") for local time from now on.
  static void SetTimeZone(const std::string& zone);

  // Back to the unshifted system clock (the zone is left as it is).
  static void Reset();
};

}  // namespace engine
