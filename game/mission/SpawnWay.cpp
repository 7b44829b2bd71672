/*
 * Loads the route references that a spawn point offers its soldiers.
 */
#include "game/mission/SpawnWay.h"

#include "engine/res/FieldReader.h"

namespace game {

void SpawnWay::Read(engine::FieldReader& r) { r.RefList("wayPointList", wayPointList); }

}  // namespace game
