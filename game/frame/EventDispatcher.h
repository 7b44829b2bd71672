#pragma once
// The one place the game's event bus lives. Systems reach the bus through
// EventDispatcher::GetInstance().GetEventManagerInstance().
#include <memory>

#include "game/frame/EventManager.h"

namespace game {

class EventDispatcher {
 public:
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  static EventDispatcher& GetInstance();
  // The bus is made on the first call; isInitEventManager tells whether that has happened.
  EventManager& GetEventManagerInstance();

  bool isInitEventManager = false;

 private:
  EventDispatcher() = default;

  // Never freed: systems may still post events while the program shuts down.
  static EventDispatcher* instacne;
  std::unique_ptr<EventManager> _eventManager;
};

}  // namespace game
