#include "engine/core/WallClock.h"

#include <cstdlib>

namespace engine {
namespace {

std::int64_t g_wallOffsetSeconds = 0;

}  // namespace

WallClock::TimePoint WallClock::Now() {
  return std::chrono::system_clock::now() + std::chrono::seconds(g_wallOffsetSeconds);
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

void WallClock::SetOffsetSeconds(std::int64_t seconds) { g_wallOffsetSeconds = seconds; }

std::int64_t WallClock::OffsetSeconds() { return g_wallOffsetSeconds; }

void WallClock::Advance(std::int64_t seconds) { g_wallOffsetSeconds += seconds; }

void WallClock::SetTimeZone(const std::string& zone) {
  setenv("TZ", zone.c_str(), 1);
  tzset();
}

void WallClock::Reset() { g_wallOffsetSeconds = 0; }

}  // namespace engine
