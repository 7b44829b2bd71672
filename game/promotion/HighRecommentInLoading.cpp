/*
 * Reads one package id from the component's fields and, when the button on the same object is
 * clicked, tries the more-games page first, opening that id's store page only if the page is not
 * ready.
 */
#include "game/promotion/HighRecommentInLoading.h"

#include "engine/core/GameObject.h"
#include "engine/res/FieldReader.h"
#include "engine/ui/Graphic.h"
#include "game/promotion/MoreGamesControllerFull.h"
#include "game/services/StorePage.h"
#include "game/ui/EventTriggerListener.h"

namespace game {

void HighRecommentInLoading::Read(engine::FieldReader& r) {
  r.Get("_highlyGamePackageId", _highlyGamePackageId);
}

void HighRecommentInLoading::Awake() {
  EventTriggerListener::OnClickAddListener(gameObject()->GetComponent<engine::Button>(),
                                           [this] { OnClick(); });
}

void HighRecommentInLoading::OnClick() {
  if (MoreGamesControllerFull::ShowIfReady()) return;
  StorePage::Open(_highlyGamePackageId);
}

}  // namespace game
