/*
 * Creates the dispatcher on first use and its bus only when first asked for, then keeps returning
 * the same two objects.
 */
#include "game/frame/EventDispatcher.h"

namespace game {

EventDispatcher* EventDispatcher::instacne = nullptr;

EventDispatcher& EventDispatcher::GetInstance() {
  if (!instacne) instacne = new EventDispatcher();
  return *instacne;
}

EventManager& EventDispatcher::GetEventManagerInstance() {
  if (!_eventManager) {
    _eventManager = std::make_unique<EventManager>();
    isInitEventManager = true;
  }
  return *_eventManager;
}

}  // namespace game
