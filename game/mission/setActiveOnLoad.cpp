/*
 * Applies the loaded flag in Start; the default, false, switches the object off.
 */
#include "game/mission/setActiveOnLoad.h"

#include "engine/core/GameObject.h"
#include "engine/res/FieldReader.h"

namespace game {

void setActiveOnLoad::Read(engine::FieldReader& r) { r.Get("active", active); }

void setActiveOnLoad::Start() { gameObject()->SetActive(active); }

}  // namespace game
