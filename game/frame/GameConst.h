#pragma once
// Tunables and state of the current match, shared by the menus and the battle: squad sizes,
// the chosen map and level, and the weapon descriptions read at start-up.
#include <map>
#include <string>

#include "game/data/WeaponMessage.h"
#include "game/frame/GameTypes.h"

namespace game {

class GameConst {
 public:
  static GameConst& GetInstance();

  int enemyStartCount = 4;
  int enemyMaxCount = 10;
  int playerStartCount = 2;
  int playerMaxCount = 4;
  int enemyStartBigCount = 6;
  int enemyMaxBigCount = 26;
  bool isGameEnd = false;
  GameType currentGameType = GameType::Team;
  std::string currentMapName;
  int currentMapLevel = 1;
  // Weapon name -> its descriptions.
  std::map<std::string, WeaponMessage> weaponMessageDeci;

  // Scene that plays a map button ("ChooseMapBtn1".."ChooseMapBtn9"); "ab" for anything else.
  static std::string GetSceneName(const std::string& mapName);
  // Every map is open; kept so the map chooser has one place to ask.
  bool CheckIsLocked(int map) const;
  // Levels the player has reached on all maps before `mapIndex` (maps count from 1).
  int DownMapIndexUnlockLevelNum(int mapIndex) const;
  // The first record for a name wins; later ones are ignored.
  void AddWeaponMessageDeci(const WeaponMessage& message);
  const std::map<std::string, WeaponMessage>& WeaponMessageDeci() const;

  void ResetForTests();

 private:
  GameConst() = default;
};

}  // namespace game
