#pragma once
// What the daily reward and the received-reward window say, in the game's languages: Simplified
// and Traditional Chinese, Japanese and Portuguese have their own texts, every other language
// reads English.
#include <string>

#include "game/frame/GameTypes.h"

namespace game {

class DailyRewardTexts {
 public:
  DailyRewardTexts() = delete;

  // The game's language now (English before the start-up set it).
  static GameLanguage Current();

  // Toasts.
  static std::string RewardCollected(GameLanguage language);
  static std::string AdsNoFill(GameLanguage language);

  // The calendar.
  static std::string Title(GameLanguage language);
  static std::string DayLabel(GameLanguage language, int day);
  static std::string Collect(GameLanguage language);
  static std::string CollectDouble(GameLanguage language);
  static std::string Ready(GameLanguage language);
  static std::string Taken(GameLanguage language);
  // Time left until a day opens: "05:04:03", with whole days before it ("2d 05:04:03").
  static std::string TimeLeft(GameLanguage language, long long seconds);

  // The received-reward window.
  static std::string ReceivedTitle(GameLanguage language);
  static std::string Ok(GameLanguage language);
};

}  // namespace game
