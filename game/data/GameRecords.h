#pragma once
// The result of one level as the player's finish handler reads it: where it was played, what
// it cost the enemy and how it ended.
#include "game/frame/GameTypes.h"

namespace game {

struct GameRecords {
  int MapId = 0;
  int LevelDiffcutly = 0;
  int Level = 0;
  int EnemyKills = 0;
  int HeadShotCount = 0;
  GameFinishType FinishType = GameFinishType::Completed;
  int TimeLeft = 0;  // seconds
};

}  // namespace game
