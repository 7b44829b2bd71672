#pragma once
// Fixed settings of the game. Screen sizes are filled in by the app once the window exists;
// the rate-us address may be replaced by the app (e.g. from the command line).
#include <array>
#include <string>

namespace game {

class GameConfig {
 public:
  GameConfig() = delete;

  // The layout is designed for this aspect; other screens scale from it.
  static constexpr float standard_aspect = 16 / 9.0f;
  static constexpr int targetFrameRate = 60;
  // Store address of the maker's developer page, opened by "rate us" and "more games".
  static std::string RateGameAndroidUrl;
  static constexpr int watchVideoRewardNum = 1000;
  static constexpr int totalMapNum = 9;
  static constexpr int eachMapLevelCount = 40;
  // Width the interface was laid out for, in design pixels.
  static float realScreenWidth;  // 1334 until the menu hub overwrites it
  // Coins for each day of a sign-in streak.
  static constexpr std::array<int, 5> dailyRewardMoney = {5000, 10000, 20000, 40000, 80000};
  static float screenWidth;
  static float screenHeight;

  // Back to the values above, as at start-up.
  static void ResetForTests();
};

}  // namespace game
