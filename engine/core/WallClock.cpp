/*
 * Gives the date and time from the system clock or a frozen instant, plus an offset in seconds,
 * and converts between instants and local time. The offset, the frozen instant and the saved zone
 * are process-wide state with no locking. Changing the zone rewrites the TZ environment variable,
 * so it affects every local time conversion in the process.
 */
#include "engine/core/WallClock.h"

#include <cerrno>
#include <cstdlib>

namespace engine {
namespace {

std::int64_t g_wallOffsetSeconds = 0;
std::optional<WallClock::TimePoint> g_frozenAt;

// The TZ variable as the process found it, kept by the first SetTimeZone so Reset can put it
// back.
struct StartZone {
  bool saved = false;
  bool present = false;
  std::string value;
};
StartZone g_startZone;

}  // namespace

WallClock::TimePoint WallClock::Now() {
  const TimePoint base = g_frozenAt ? *g_frozenAt : std::chrono::system_clock::now();
  return base + std::chrono::seconds(g_wallOffsetSeconds);
}

std::int64_t WallClock::UnixSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(Now().time_since_epoch()).count();
}

std::tm WallClock::Local(TimePoint t) {
  const std::time_t secs = std::chrono::system_clock::to_time_t(t);
  std::tm out{};
  localtime_r(&secs, &out);
  return out;
}

long WallClock::UtcOffsetSeconds(TimePoint t) { return Local(t).tm_gmtoff; }

std::optional<WallClock::TimePoint> WallClock::FromLocal(std::tm local) {
  local.tm_isdst = -1;
  // mktime need not clear errno on success, so an old value could pass for a failure.
  errno = 0;
  const std::time_t secs = std::mktime(&local);
  // -1 is also the second before 1970; only errno tells a failure.
  if (secs == static_cast<std::time_t>(-1) && errno != 0) return std::nullopt;
  return std::chrono::system_clock::from_time_t(secs);
}

WallClock::TimePoint WallClock::LocalDaysLater(TimePoint t, int days) {
  std::tm local = Local(t);
  // mktime normalises the day: 31 January plus 1 becomes 1 February. The fraction of a second,
  // which a tm cannot hold, is added back below.
  local.tm_mday += days;
  if (auto later = FromLocal(local))
    return *later + (t - std::chrono::floor<std::chrono::seconds>(t));
  return t + std::chrono::hours(24) * days;
}

void WallClock::SetOffsetSeconds(std::int64_t seconds) { g_wallOffsetSeconds = seconds; }

std::int64_t WallClock::OffsetSeconds() { return g_wallOffsetSeconds; }

void WallClock::Advance(std::int64_t seconds) { g_wallOffsetSeconds += seconds; }

void WallClock::SetTimeZone(const std::string& zone) {
  // Only the first change saves TZ; a later one would save a zone set here.
  if (!g_startZone.saved) {
    const char* tz = std::getenv("TZ");
    g_startZone = {true, tz != nullptr, tz ? tz : ""};
  }
  setenv("TZ", zone.c_str(), 1);
  tzset();
}

void WallClock::FreezeAt(TimePoint at) { g_frozenAt = at; }

void WallClock::Reset() {
  g_wallOffsetSeconds = 0;
  g_frozenAt.reset();
  if (!g_startZone.saved) return;
  if (g_startZone.present)
    setenv("TZ", g_startZone.value.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
  // Forgets the saved zone, so the next SetTimeZone records TZ afresh.
  g_startZone = {};
}

}  // namespace engine
