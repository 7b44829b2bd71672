/*
 * Reacts to a trigger entry by an object tagged Player, switching one referenced object on and
 * another off; either reference may be unset, and other entrants are ignored.
 */
#include "game/mission/toggleFloorLights.h"

#include "engine/core/GameObject.h"
#include "engine/physics/TriggerInfo.h"
#include "engine/res/FieldReader.h"

namespace game {

void toggleFloorLights::Read(engine::FieldReader& r) {
  NF_FIELDS(r, floorToActivate, floorToDeactivate);
}

void toggleFloorLights::OnTriggerEnter(const engine::TriggerInfo& t) {
  if (!t.other || !t.other->CompareTag("Player")) return;
  if (floorToActivate) floorToActivate->SetActive(true);
  if (floorToDeactivate) floorToDeactivate->SetActive(false);
}

}  // namespace game
