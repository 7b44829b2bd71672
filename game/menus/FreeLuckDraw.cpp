#include "game/menus/FreeLuckDraw.h"

#include "engine/core/WallClock.h"
#include "engine/prefs/Preferences.h"
#include "game/data/ArchiveData.h"

namespace game {

int FreeLuckDraw::DateNumber(const std::tm& local) {
  return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

bool FreeLuckDraw::IsFreeOn(const std::tm& today) {
  const int day = ArchiveData::GetInstance().GetLastFreeLuckDrawDay();
  const int date = engine::Preferences::Current().GetInt(kDateKey, -1);
  // A day that disagrees with the date was written later, by a version that keeps only the day.
  if (date > 0 && date % 100 == day) return date != DateNumber(today);
  return day != today.tm_mday;
}

bool FreeLuckDraw::IsFreeToday() { return IsFreeOn(engine::WallClock::LocalNow()); }

void FreeLuckDraw::MarkTaken(const std::tm& today) {
  engine::PrefsTransaction both;
  ArchiveData::GetInstance().SetLastFreeLuckDrawDay(today.tm_mday);
  engine::Preferences::Current().SetInt(kDateKey, DateNumber(today));
  both.Commit();
}

void FreeLuckDraw::MarkTakenToday() { MarkTaken(engine::WallClock::LocalNow()); }

}  // namespace game
