/*
 * Holds the match status, the current scene name and the per-map level and enemy counts as static
 * state shared by the whole game. Setters overwrite a map's entry, and getters fall back to a
 * default for maps never set.
 */
#include "game/frame/GameValue.h"

namespace game {
namespace {

constexpr int kDefaultMoneyPerTimeLeft = 5;
constexpr int kDefaultMaxEnemies = 8;

// Uses find because operator[] would insert an entry for every unknown map asked about.
int ValueOr(const std::map<int, int>& table, int key, int fallback) {
  const auto it = table.find(key);
  return it == table.end() ? fallback : it->second;
}

}  // namespace

std::string GameValue::s_CurrentSceneName;
int GameValue::moneyPerTimeLeft = kDefaultMoneyPerTimeLeft;
GameStatu GameValue::staus = GameStatu::Init;
std::map<int, int> GameValue::MapLevels;
std::map<int, int> GameValue::MapEnemyCount;
std::map<int, int> GameValue::MapEnemyMaxCount;

int GameValue::GetMapLevelCount(int mapId) { return ValueOr(MapLevels, mapId, 0); }

bool GameValue::IsMapLastLevel(int mapId, int levelId) {
  // With 40 levels, level 40 and above count as last and 39 doesn't. An unknown map has 0 levels,
  // so level 0 or higher is already its last.
  return GetMapLevelCount(mapId) <= levelId;
}

int GameValue::GetMapEnemiesStartCount(int mapId) { return ValueOr(MapEnemyCount, mapId, 0); }

int GameValue::GetMapMaxEnemiesCount(int mapId) {
  return ValueOr(MapEnemyMaxCount, mapId, kDefaultMaxEnemies);
}

void GameValue::SetMapLevelCount(int mapId, int count) { MapLevels[mapId] = count; }

void GameValue::SetMapEnemiesStartCount(int mapId, int count) { MapEnemyCount[mapId] = count; }

void GameValue::SetMapMaxEnemiesCount(int mapId, int count) { MapEnemyMaxCount[mapId] = count; }

void GameValue::ResetForTests() {
  s_CurrentSceneName.clear();
  moneyPerTimeLeft = kDefaultMoneyPerTimeLeft;
  staus = GameStatu::Init;
  MapLevels.clear();
  MapEnemyCount.clear();
  MapEnemyMaxCount.clear();
}

}  // namespace game
