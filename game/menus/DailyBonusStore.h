#pragma once
// The daily reward's keys in the preferences: each day's taken flag ("Day1Bonus".."Day7Bonus",
// text "true" or "false"), the time each later day opens ("day2Time".."day7Time") and the days
// a player has already been shown as ready ("Day2Ready".."Day7Ready"), so that setting the
// clock back never takes a visible day away again.
#include <array>
#include <chrono>
#include <optional>
#include <string>

#include "game/menus/RewardDates.h"

namespace game {

class DailyBonusStore {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  static constexpr int kDays = 7;
  // Opening times of days 2..7, day n at index n - 2.
  using Times = std::array<std::optional<TimePoint>, kDays - 1>;

  DailyBonusStore() = delete;

  static std::string TakenKey(int day);  // "Day3Bonus"
  static std::string TimeKey(int day);   // "day3Time"
  static std::string ReadyKey(int day);  // "Day3Ready"

  static bool HasTaken(int day);
  // "true" in any letter case; anything else, absent included, is not taken.
  static bool Taken(int day);
  static void SetTaken(int day, bool taken);
  static bool AllTaken();
  static bool SeenReady(int day);
  static void SetSeenReady(int day);
  static void WriteTime(int day, TimePoint at);

  // Day n's opening time for a calendar started at `start`: n - 1 local days later.
  static TimePoint DayTime(TimePoint start, int day);

  // The opening times as stored. An older store's culture form is read in the order that
  // keeps the days one day apart (the device's own first); a day whose time cannot be read
  // takes it from a readable day beside it. `rewrite` tells whether any time should be written
  // again in ISO form (see WriteTimes). Days without a readable neighbour stay empty.
  static Times ReadTimes(DateOrder deviceOrder, bool* rewrite = nullptr);
  static void WriteTimes(const Times& times);

  // A new calendar from `start`: every day not taken, not seen ready, day n at DayTime.
  static void Restart(TimePoint start);
};

}  // namespace game
