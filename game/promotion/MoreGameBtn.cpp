/*
 * Finds the button on its own object in Awake and ties its click to the shared page controller;
 * without a button it logs a warning and ties nothing.
 */
#include "game/promotion/MoreGameBtn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/promotion/MoreGamesControllerFull.h"
#include "game/ui/EventTriggerListener.h"

namespace game {

void MoreGameBtn::Awake() {
  _moreGameBtn = engine::Ref<engine::Button>(gameObject()->GetComponent<engine::Button>());
  if (!_moreGameBtn) {
    engine::Log::Warning("MoreGameBtn: no button on " + gameObject()->name());
    return;
  }
  EventTriggerListener::OnClickAddListener(_moreGameBtn.get(),
                                           [] { MoreGamesControllerFull::ShowIfReady(); });
}

}  // namespace game
