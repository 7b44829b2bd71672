#pragma once
// Whether today's free lucky draw is still to be had. The day is the whole local date: the
// archive's day of the month alone would withhold the free draw on the same day of a later month.
// The date is kept under a key of its own beside the archive's day, which older versions read.
#include <ctime>

namespace game {

class FreeLuckDraw {
 public:
  FreeLuckDraw() = delete;

  static constexpr const char* kDateKey = "FreeLuckDrawDate";

  // A local date as one number, 20240305 for 5 March 2024.
  static int DateNumber(const std::tm& local);
  // True unless the last free draw was on `today`. With no date stored, or a stored day that
  // disagrees with it (a version that keeps only the day drew since), the day of the month decides.
  static bool IsFreeOn(const std::tm& today);
  static bool IsFreeToday();
  // Stores `today` as the last free draw: the date and the day of the month together.
  static void MarkTaken(const std::tm& today);
  static void MarkTakenToday();
};

}  // namespace game
