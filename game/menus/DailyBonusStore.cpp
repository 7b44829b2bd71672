/*
 * Keeps the seven-day calendar as text in the preferences and turns it back into flags and time
 * points. Flags go through StoredText and IsTrueText, so a missing or odd value reads as not
 * taken. Times are written as ISO text; ReadTimes also takes older day and month orders, picks the
 * order that gives evenly spaced days and fills gaps from the nearest readable day. Nothing is
 * cached here, so callers see what the preferences hold at that moment. Restart groups its writes
 * in one transaction.
 */
#include "game/menus/DailyBonusStore.h"

#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/prefs/Preferences.h"

namespace game {
namespace {

engine::Preferences& Prefs() { return engine::Preferences::Current(); }

constexpr const char* kTrue = "true";
constexpr const char* kFalse = "false";

// Setting bit 0x20 turns an ASCII capital into its small letter, so "TRUE" and "True" both match;
// the length test comes first because the loop reads exactly four characters.
bool IsTrueText(std::string_view text) {
  if (text.size() != 4) return false;
  for (std::size_t i = 0; i < 4; ++i)
    if ((text[i] | 0x20) != kTrue[i]) return false;
  return true;
}

// A string key read as a string only: another type would be logged as unusable on every read.
std::string StoredText(const std::string& key) {
  return Prefs().TypeOf(key) == "string" ? Prefs().GetString(key, "") : std::string();
}

// Days in the store are one local day apart; a daylight-saving change moves that by an hour.
bool OneDayApart(DailyBonusStore::TimePoint earlier, DailyBonusStore::TimePoint later, int gap) {
  // For a gap of 2 days the expected distance is 48 hours, and 46 to 50 hours pass. Times in the
  // wrong order give a negative difference and fail.
  const auto expected = std::chrono::hours(24) * gap;
  const auto diff = later - earlier;
  const auto off = diff > expected ? diff - expected : expected - diff;
  return off <= std::chrono::hours(2);
}

// True when every day's time is read and the ones read are one day apart in order.
bool Consistent(const DailyBonusStore::Times& times, int* readable) {
  bool allRead = true;
  int count = 0;
  int lastIndex = -1;
  bool apart = true;
  for (int i = 0; i < static_cast<int>(times.size()); ++i) {
    if (!times[static_cast<std::size_t>(i)]) {
      allRead = false;
      continue;
    }
    ++count;
    // Compared with the last readable day rather than the one just before, so a hole between them
    // widens the expected gap instead of breaking the check.
    if (lastIndex >= 0 && !OneDayApart(*times[static_cast<std::size_t>(lastIndex)],
                                       *times[static_cast<std::size_t>(i)], i - lastIndex))
      apart = false;
    lastIndex = i;
  }
  *readable = count;
  return allRead && apart;
}

}  // namespace

std::string DailyBonusStore::TakenKey(int day) { return "Day" + std::to_string(day) + "Bonus"; }
std::string DailyBonusStore::TimeKey(int day) { return "day" + std::to_string(day) + "Time"; }
std::string DailyBonusStore::ReadyKey(int day) { return "Day" + std::to_string(day) + "Ready"; }

// Presence alone counts, so a stored "false" also gives true here; that is how the calendar's
// setup tells a written day from a new one.
bool DailyBonusStore::HasTaken(int day) { return Prefs().HasKey(TakenKey(day)); }

bool DailyBonusStore::Taken(int day) { return IsTrueText(StoredText(TakenKey(day))); }

void DailyBonusStore::SetTaken(int day, bool taken) {
  Prefs().SetString(TakenKey(day), taken ? kTrue : kFalse);
}

bool DailyBonusStore::AllTaken() {
  for (int day = 1; day <= kDays; ++day)
    if (!Taken(day)) return false;
  return true;
}

bool DailyBonusStore::SeenReady(int day) { return IsTrueText(StoredText(ReadyKey(day))); }

void DailyBonusStore::SetSeenReady(int day) { Prefs().SetString(ReadyKey(day), kTrue); }

void DailyBonusStore::WriteTime(int day, TimePoint at) {
  Prefs().SetString(TimeKey(day), RewardDates::FormatIso(at));
}

DailyBonusStore::TimePoint DailyBonusStore::DayTime(TimePoint start, int day) {
  return engine::WallClock::LocalDaysLater(start, day - 1);
}

DailyBonusStore::Times DailyBonusStore::ReadTimes(DateOrder deviceOrder, bool* rewrite) {
  std::array<std::string, kDays - 1> texts;
  Times iso;
  bool anyOld = false;
  for (int day = 2; day <= kDays; ++day) {
    const auto i = static_cast<std::size_t>(day - 2);
    texts[i] = StoredText(TimeKey(day));
    iso[i] = RewardDates::ParseIso(texts[i]);
    // Text that is there but is not ISO; an absent key leaves the text empty and does not start
    // the culture pass.
    anyOld = anyOld || (!iso[i] && !texts[i].empty());
  }

  Times times = iso;
  if (anyOld) {
    // An older build wrote the device culture's form: its own order first, then the other one
    // (the device's language may have changed since), keeping the order that makes sense of
    // the whole calendar.
    const DateOrder first =
        deviceOrder == DateOrder::MonthDayYear ? DateOrder::MonthDayYear : DateOrder::DayMonthYear;
    const DateOrder second =
        first == DateOrder::MonthDayYear ? DateOrder::DayMonthYear : DateOrder::MonthDayYear;
    int bestReadable = -1;
    for (DateOrder order : {first, second}) {
      Times tried = iso;
      for (std::size_t i = 0; i < texts.size(); ++i)
        if (!tried[i] && !texts[i].empty()) tried[i] = RewardDates::ParseCulture(texts[i], order);
      int readable = 0;
      if (Consistent(tried, &readable)) {
        times = tried;
        break;
      }
      // Neither order need fit; the one that reads more days is kept, and on a tie the first one
      // tried stays.
      if (readable > bestReadable) {
        bestReadable = readable;
        times = tried;
      }
    }
  }

  bool changed = anyOld;
  // Gaps are filled from this copy, so a day that was itself worked out never serves as the source
  // for another.
  const Times known = times;
  const int count = static_cast<int>(known.size());
  auto at = [](const Times& t, int i) -> const std::optional<TimePoint>& {
    return t[static_cast<std::size_t>(i)];
  };
  for (int i = 0; i < count; ++i) {
    if (at(known, i)) continue;
    // The nearest day that has a time, the earlier one at equal distance.
    int from = -1;
    for (int distance = 1; distance < count && from < 0; ++distance) {
      if (i - distance >= 0 && at(known, i - distance))
        from = i - distance;
      else if (i + distance < count && at(known, i + distance))
        from = i + distance;
    }
    if (from < 0) continue;
    // The step may be negative: if day 6 alone is readable, day 4 is that time less two local
    // days.
    times[static_cast<std::size_t>(i)] =
        engine::WallClock::LocalDaysLater(*at(known, from), i - from);
    engine::Log::Warning("daily reward: the time of day " + std::to_string(i + 2) + " (" +
                         engine::PrefForLog(texts[static_cast<std::size_t>(i)]) +
                         ") cannot be read; counted from day " + std::to_string(from + 2));
    changed = true;
  }
  if (rewrite) *rewrite = changed;
  return times;
}

void DailyBonusStore::WriteTimes(const Times& times) {
  for (int day = 2; day <= kDays; ++day)
    if (const auto& t = times[static_cast<std::size_t>(day - 2)]) WriteTime(day, *t);
}

void DailyBonusStore::Restart(TimePoint start) {
  engine::PrefsTransaction restart;
  SetTaken(1, false);
  SetTaken(2, false);
  for (int day = 2; day <= kDays; ++day) {
    WriteTime(day, DayTime(start, day));
    if (day >= 3) SetTaken(day, false);
    // Without this, a day seen ready in the last calendar would open at once in the new one.
    Prefs().DeleteKey(ReadyKey(day));
  }
  restart.Commit();
}

}  // namespace game
