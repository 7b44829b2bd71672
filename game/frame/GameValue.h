#pragma once
// Values of the running session shared across scenes: the scene being shown, the game status
// and the per-map tables filled from mission content.
#include <map>
#include <string>

#include "game/frame/GameTypes.h"

namespace game {

class GameValue {
 public:
  GameValue() = delete;

  static std::string s_CurrentSceneName;
  // Coins paid for each second left on the clock at the end of a level.
  static int moneyPerTimeLeft;
  static GameStatu staus;
  // Map id -> number of levels, enemies on the field at start, most enemies at once.
  static std::map<int, int> MapLevels;
  static std::map<int, int> MapEnemyCount;
  static std::map<int, int> MapEnemyMaxCount;

  // 0 for a map nobody described.
  static int GetMapLevelCount(int mapId);
  // True once levelId reaches the map's level count (an unknown map has none, so any level is
  // its last).
  static bool IsMapLastLevel(int mapId, int levelId);
  static int GetMapEnemiesStartCount(int mapId);
  // 8 when the map names no limit.
  static int GetMapMaxEnemiesCount(int mapId);
  static void SetMapLevelCount(int mapId, int count);
  static void SetMapEnemiesStartCount(int mapId, int count);
  static void SetMapMaxEnemiesCount(int mapId, int count);

  static void ResetForTests();
};

}  // namespace game
