/*
 * Holds the settings that can change at run time; the address and design width come from shared
 * constants, so start-up and reset give the same values.
 */
#include "game/frame/GameConfig.h"

namespace game {
namespace {
constexpr const char* kRateGameAndroidUrl = "market://search?q=pub:NineFrontsStudio";
constexpr float kDesignWidth = 1334.0f;
}  // namespace

std::string GameConfig::RateGameAndroidUrl = kRateGameAndroidUrl;
float GameConfig::screenWidth = 0.0f;
float GameConfig::screenHeight = 0.0f;
float GameConfig::realScreenWidth = kDesignWidth;

void GameConfig::ResetForTests() {
  RateGameAndroidUrl = kRateGameAndroidUrl;
  screenWidth = 0.0f;
  screenHeight = 0.0f;
  realScreenWidth = kDesignWidth;
}

}  // namespace game
