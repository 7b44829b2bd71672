#pragma once
// Bus wiring the mission controllers share. A listener of the wrong type is a programming
// slip elsewhere; the mission logs it and plays on rather than stopping the level.
#include <string>

#include "engine/core/Log.h"
#include "game/frame/EventManager.h"
#include "game/frame/GameTypes.h"

namespace game {

inline constexpr int kDoubleRewardEvent = static_cast<int>(Events::DOUBLEREWARD);

namespace mission {

template <class... Args>
void Listen(EventManager& bus, const std::string& name, Listener<Args...> l) {
  try {
    bus.AddEventListener(name, std::move(l));
  } catch (const EventBusError& e) {
    engine::Log::Error(e.what());
  }
}

template <class... Args>
void Unlisten(EventManager& bus, const std::string& name, Listener<Args...> l) {
  try {
    bus.RemoveEventListener(name, std::move(l));
  } catch (const EventBusError& e) {
    engine::Log::Error(e.what());
  }
}

// Tells the touch controls the stored look sensitivity.
void RaiseSensitivity(EventManager& bus);

}  // namespace mission
}  // namespace game
