#include "game/mission/MissionReward.h"

#include <utility>

#include "game/data/ArchiveData.h"
#include "game/services/AdIronSourcesManager.h"

namespace game::mission {

void MissionReward::Settle(int reward) {
  if (reward == _paid) return;
  ArchiveData::GetInstance().UseMoney(-(reward - _paid));
  _paid = reward;
}

void MissionReward::OfferDouble(engine::Ref<engine::Component> owner,
                                std::function<void(bool)> onComplete) {
  if (!_finished || _doubled) return;
  auto* ads = AdIronSourcesManager::Instance();
  if (!ads || !ads->rewardedVideoLoaded) return;
  ads->ShowRewardVedio([owner = std::move(owner), onComplete = std::move(onComplete)](bool ok) {
    if (owner.get()) onComplete(ok);
  });
}

bool MissionReward::TakeDouble() {
  if (!_finished || _doubled) return false;
  _doubled = true;
  return true;
}

}  // namespace game::mission
