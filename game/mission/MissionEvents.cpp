/*
 * Sends the archive's stored sensitivity over the event bus, logging an EventBusError so that it
 * does not reach the caller.
 */
#include "game/mission/MissionEvents.h"

#include "game/data/ArchiveData.h"
#include "game/frame/EventStringEnum.h"

namespace game::mission {

void RaiseSensitivity(EventManager& bus) {
  try {
    bus.TriggerEvent(EventStringEnum::OnSensitivityValueChanged,
                     ArchiveData::GetInstance().GetSensivityValue());
  } catch (const EventBusError& e) {
    engine::Log::Error(e.what());
  }
}

}  // namespace game::mission
