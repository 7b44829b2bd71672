/*
 * Hands the six promotion component types to the engine's ComponentRegistry in a single call.
 */
#include "game/promotion/RegisterPromotionComponents.h"

#include "engine/res/ComponentRegistry.h"
#include "game/promotion/AdHighlyRecommented.h"
#include "game/promotion/AdsPromotionIcon.h"
#include "game/promotion/HighRecommentInLoading.h"
#include "game/promotion/MoreGameBtn.h"
#include "game/promotion/MoreGamesControllerFull.h"
#include "game/promotion/PromotionGameManager.h"

namespace game {

void RegisterPromotionComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<PromotionGameManager>();
  // This type and AdsPromotionIcon pass the registry what their own RequiredChildren() returns, so
  // the requirement is kept with the class; the other four are registered without one.
  ComponentRegistry::Register<AdHighlyRecommented>(AdHighlyRecommented::RequiredChildren());
  ComponentRegistry::Register<AdsPromotionIcon>(AdsPromotionIcon::RequiredChildren());
  ComponentRegistry::Register<HighRecommentInLoading>();
  ComponentRegistry::Register<MoreGamesControllerFull>();
  ComponentRegistry::Register<MoreGameBtn>();
}

}  // namespace game
