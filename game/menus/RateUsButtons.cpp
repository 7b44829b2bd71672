/*
 * Connects the prompt's small buttons to RateUsManager. The base class subscribes in Awake and
 * unsubscribes in OnDestroy, and each subclass supplies only the action.
 */
#include "game/menus/RateUsButtons.h"

#include "engine/core/GameObject.h"
#include "engine/res/FieldReader.h"
#include "game/data/ArchiveData.h"
#include "game/menus/RateUsManager.h"
#include "game/ui/AudioManager.h"
#include "game/ui/EventTriggerListener.h"

namespace game {

void RateUsButtonBase::Awake() {
  _button = engine::Ref<engine::Button>(gameObject()->GetComponent<engine::Button>());
  // The button is on this object and goes with it, so capturing this is safe.
  _click = EventTriggerListener::OnClickAddListener(
      _button.get(), [this] { OnClick(); }, AudioManager::Instance() != nullptr);
}

void RateUsButtonBase::OnDestroy() {
  // Needs the id kept by Awake, which picks out this component's own listener.
  if (auto* b = _button.get()) b->onClick.Remove(_click);
}

// Leaves the archive alone, so closing this way does not count as an answer.
void ButtonClose::OnClickedClose() { RateUsManager::HideRateUsWindows(); }

void ButtonCloseInGame::Read(engine::FieldReader& r) { NF_FIELDS(r, isNo); }

void ButtonCloseInGame::OnClickedClose(bool isNo) {
  if (isNo) ArchiveData::GetInstance().SetIsRateUsFiveStars(1);
  RateUsManager::HideRateUsWindows();
}

void ButtonSendEmail::OnClikedSendEmail() { RateUsManager::SendEmail(); }

}  // namespace game
