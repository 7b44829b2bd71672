/*
 * Defines the store address and the screen sizes, which start at zero.
 */
#include "game/frame/GameConfig.h"

namespace game {

std::string GameConfig::RateGameAndroidUrl = "market://search?q=pub:NineFrontsStudio";
float GameConfig::screenWidth = 0.0f;
float GameConfig::screenHeight = 0.0f;

}  // namespace game
