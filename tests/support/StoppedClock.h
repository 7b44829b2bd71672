#pragma once
// Instants written the way a person reads them, and the wall clock stopped at one (dates in
// tests never depend on when the test runs).
#include <chrono>
#include <string>

#include "engine/core/WallClock.h"

namespace testsupport {

using TimePoint = std::chrono::system_clock::time_point;

// An instant given in UTC.
inline TimePoint Utc(int y, unsigned m, unsigned d, int h = 0, int min = 0, int s = 0) {
  using namespace std::chrono;
  const auto date = sys_days(year(y) / month(m) / std::chrono::day(d));
  return time_point_cast<system_clock::duration>(date + hours(h) + minutes(min) + seconds(s));
}

// The game's clock stopped at `at`, in `zone`.
inline void StopClockAt(TimePoint at, const std::string& zone = "UTC") {
  engine::WallClock::SetTimeZone(zone);
  engine::WallClock::SetOffsetSeconds(0);
  engine::WallClock::FreezeAt(at);
}

inline constexpr std::int64_t kHour = 3600;
inline constexpr std::int64_t kDay = 24 * kHour;

}  // namespace testsupport
