/*
 * Connects menu buttons to the window controller: one component opens a configured window, the
 * other closes the window it sits in. Both subscribe to the Button on their own object in Awake
 * and keep the listener id, which OnDestroy needs to unsubscribe. The controller is looked up at
 * click time, so a click without one does nothing.
 */
#include "game/ui/OpenWindowButton.h"

#include "engine/core/GameObject.h"
#include "engine/res/FieldReader.h"
#include "game/ui/AudioManager.h"
#include "game/ui/EventTriggerListener.h"
#include "game/ui/UIBaseWindow.h"
#include "game/ui/UIMainController.h"

namespace game {
namespace {
// Menu windows can be made without an audio manager (tests); sound only when there is one.
bool WithSound() { return AudioManager::Instance() != nullptr; }
}  // namespace

void OpenWindowButton::Read(engine::FieldReader& r) {
  r.GetEnum<UIType>("window", window, ParseUIType);
  NF_FIELDS(r, popup);
}

void OpenWindowButton::Awake() {
  _button = engine::Ref<engine::Button>(gameObject()->GetComponent<engine::Button>());
  _click = EventTriggerListener::OnClickAddListener(
      _button.get(),
      [this] {
        if (auto* ui = UIMainController::Instance())
          popup ? ui->HttpPush(window) : ui->Push(window);
      },
      WithSound());
}

void OpenWindowButton::OnDestroy() {
  // The listener captures `this`, so it must not outlive the component.
  if (auto* b = _button.get()) b->onClick.Remove(_click);
}

void CloseWindowButton::Awake() {
  _button = engine::Ref<engine::Button>(gameObject()->GetComponent<engine::Button>());
  _click = EventTriggerListener::OnClickAddListener(
      _button.get(),
      [this] {
        auto* ui = UIMainController::Instance();
        auto* window = gameObject()->GetComponentInParent<UIBaseWindow>();
        if (!ui || !window) return;
        // The pop-up stack is asked first. A window on top of neither stack is left alone, so a
        // covered window's button does not close the one above it.
        if (ui->GetCurrentHTTPUIType() == window->GetUIType())
          ui->HttpPop();
        else if (ui->GetCurrentUIType() == window->GetUIType())
          ui->Pop();
      },
      WithSound());
}

void CloseWindowButton::OnDestroy() {
  if (auto* b = _button.get()) b->onClick.Remove(_click);
}

}  // namespace game
