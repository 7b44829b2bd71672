/*
 * Sends both calls to a hook if one is set, otherwise to the ad manager. The hooks are tested
 * separately, so setting one leaves the other call with the manager.
 */
#include "game/menus/ShopAds.h"

#include "engine/core/Log.h"
#include "game/services/AdIronSourcesManager.h"

namespace game {

bool ShopAds::RewardedVideoLoaded() {
  if (rewardedVideoLoaded) return rewardedVideoLoaded();
  auto* ads = AdIronSourcesManager::Instance();
  return ads && ads->rewardedVideoLoaded;
}

void ShopAds::ShowRewardVedio(std::function<void(bool)> done) {
  if (showRewardVedio) {
    showRewardVedio(std::move(done));
    return;
  }
  if (auto* ads = AdIronSourcesManager::Instance()) {
    ads->ShowRewardVedio(std::move(done));
    return;
  }
  engine::Log::Warning("rewarded video asked for, but no ad manager is running");
  // Answered at once, so the caller is not left waiting.
  if (done) done(false);
}

}  // namespace game
