/*
 * Schedules the destruction of its own object, treating a negative delay as zero.
 */
#include "game/mission/DestroyObj.h"

#include "engine/core/GameObject.h"

namespace game {

void DestroyObj::DestroySelfObj(float time) {
  Invoke([this] { engine::Destroy(gameObject()); }, time < 0.0f ? 0.0f : time);
}

}  // namespace game
