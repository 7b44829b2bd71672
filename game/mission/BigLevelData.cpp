/*
 * Loads one area's lists of scene points and pickups from its serialized fields.
 */
#include "game/mission/BigLevelData.h"

#include "engine/res/FieldReader.h"

namespace game {

void BigLevelData::Read(engine::FieldReader& r) {
  NF_FIELDS(r, enemiesSpwanPosition, playerSpawnPosition, pickUpList, asPlayerSpawnPosition);
}

}  // namespace game
