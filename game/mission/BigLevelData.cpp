/*
 * Loads the four object lists of one map area from its fields; their lengths are not compared
 * here.
 */
#include "game/mission/BigLevelData.h"

#include "engine/res/FieldReader.h"

namespace game {

void BigLevelData::Read(engine::FieldReader& r) {
  r.RefList("enemiesSpwanPosition", enemiesSpwanPosition);
  r.RefList("playerSpawnPosition", playerSpawnPosition);
  r.RefList("pickUpList", pickUpList);
  r.RefList("asPlayerSpawnPosition", asPlayerSpawnPosition);
}

}  // namespace game
