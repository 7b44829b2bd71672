/*
 * Schedules its own object's destruction for kLifetime seconds after Start.
 */
#include "game/mission/SM_destoryThisTimed.h"

#include "engine/core/GameObject.h"

namespace game {

void SM_destoryThisTimed::Start() {
  Invoke([this] { engine::Destroy(gameObject()); }, kLifetime);
}

}  // namespace game
