/*
 * Pays coins as the difference from what _paid already holds, so settling the same total again
 * does nothing and a doubled total pays just the added part. Finish has to come before OfferDouble
 * and Double, which return at once without it.
 */
#include "game/mission/MissionReward.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "game/data/ArchiveData.h"
#include "game/data/SaturatingAdd.h"
#include "game/hud/UIFinish.h"
#include "game/services/AdIronSourcesManager.h"

namespace game::mission {

void MissionReward::Settle(int reward) {
  if (reward == _paid) return;
  // Logged before the store is written, so a payout on disk always has its line in the log.
  engine::Log::Info("mission: paying " + std::to_string(reward - _paid) + " coins");
  // A negative amount adds money: with 40 paid and a reward of 80, UseMoney gets -40.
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

void MissionReward::Double(int& reward, engine::GameObject* finishRoot) {
  if (!_finished || _doubled) return;
  // Marked before paying, so a second answer stops at the check above.
  _doubled = true;
  reward = SaturatingAdd(reward, reward);
  Settle(reward);
  if (finishRoot)
    if (auto* finish = finishRoot->GetComponentInChildren<UIFinish>(true))
      finish->SetReward(reward, true);
}

}  // namespace game::mission
