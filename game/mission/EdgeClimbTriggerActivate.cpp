/*
 * Enables the collider in triggerToActivate when something enters this object's trigger; an unset
 * reference is ignored.
 */
#include "game/mission/EdgeClimbTriggerActivate.h"

#include "engine/physics/BoxCollider.h"
#include "engine/res/FieldReader.h"

namespace game {

void EdgeClimbTriggerActivate::Read(engine::FieldReader& r) { NF_FIELDS(r, triggerToActivate); }

void EdgeClimbTriggerActivate::OnTriggerEnter(const engine::TriggerInfo&) {
  if (triggerToActivate) triggerToActivate->SetEnabled(true);
}

}  // namespace game
