/*
 * Answers the shooter kit's callbacks by forwarding them to the game's live objects: the HUD, the
 * mission controllers, the weapon store, the archive and the audio manager. Each call looks up
 * what it needs and copes with a missing instance by refusing, doing nothing or falling back to
 * the archive. Where a mission controller matters, GameController is asked first and
 * GameControllerBigMap when there is none. InstallShooterHost gives the kit the single host
 * object.
 */
#include "game/mission/ShooterBridge.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/data/ArchiveData.h"
#include "game/data/WeaponManager.h"
#include "game/frame/EventDispatcher.h"
#include "game/frame/EventStringEnum.h"
#include "game/frame/GameManager.h"
#include "game/hud/ChangeControlMotion.h"
#include "game/hud/SimpleHUD.h"
#include "game/mission/GameController.h"
#include "game/mission/GameControllerBigMap.h"
#include "game/services/AdIronSourcesManager.h"
#include "game/ui/AudioManager.h"
#include "kit/shooter/ShooterHost.h"
#include "kit/shooter/WeaponHolder.h"

namespace game {
namespace {

// The game's answers to the kit. It holds nothing: every call reads the game's live state.
class GameShooterHost final : public kit::ShooterHost {
 public:
  bool OfferRevival(kit::PlayerController& player, std::function<void(bool)> answer) override;
  void ExplodePickUp(bool isIn) override;
  void HeadShot() override {
    if (auto* hud = SimpleHUD::Instance()) hud->HeadShootEvent();
  }
  void EnemyKilled() override {
    if (auto* gm = GameManager::Instance()) ++gm->killEnemyNum;
  }
  void NpcDied(int faction) override;
  bool OfferPickup(const std::string& itemName, engine::GameObject* weapon) override;
  void RefreshOwnedGuns(kit::WeaponHolder& holder) override;
  bool SoundOn() override;
  glm::vec4 BloodColor() override {
    return BloodColorOf(ArchiveData::GetInstance().GetBloodColor());
  }
  std::optional<int> GrenadeCount() override { return ArchiveData::GetInstance().GetGrenadeNum(); }
  void SetGrenadeCount(int count) override { ArchiveData::GetInstance().SetGrenadeNum(count); }
  void ScopeZoom(bool scoped) override {
    if (auto* controls = ChangeControlMotion::Instance()) controls->ChangeAllScreenRotate(scoped);
  }
};

// True means the HUD panel now holds the answer callback. On false the callback is dropped
// uncalled, so the caller must carry on without waiting for it. That is why each refusal comes
// before the move.
bool GameShooterHost::OfferRevival(kit::PlayerController&, std::function<void(bool)> answer) {
  auto* ads = AdIronSourcesManager::Instance();
  if (!ads || !ads->rewardedVideoLoaded) return false;
  if (auto* gc = GameController::instance) {
    if (gc->GetTimeLeft() < 1 || gc->is_Explode) return false;
  } else if (auto* big = GameControllerBigMap::Instance) {
    if (big->GetTimeLeft() < 1) return false;
  } else {
    return false;
  }
  auto* hud = SimpleHUD::Instance();
  if (!hud) return false;
  hud->ShowRevivalPlane(std::move(answer));
  return true;
}

void GameShooterHost::ExplodePickUp(bool isIn) {
  // An EventBusError is logged here so that it doesn't unwind into the kit code that made the
  // call.
  try {
    EventDispatcher::GetInstance().GetEventManagerInstance().TriggerEvent(
        EventStringEnum::OnExplodePickUp, isIn);
  } catch (const EventBusError& e) {
    engine::Log::Error(e.what());
  }
}

void GameShooterHost::NpcDied(int faction) {
  if (auto* gc = GameController::instance) {
    // Faction 1 is counted through OnPlayerDeath, the others as enemies. The big map branch below
    // ignores deaths in faction 1.
    if (faction == 1)
      gc->OnPlayerDeath();
    else
      gc->OnEnemyDeath();
  } else if (auto* big = GameControllerBigMap::Instance) {
    if (faction != 1) big->OnEnemyDeath();
  }
}

// Matches the display name exactly; the first of several equal names wins. The pointer refers into
// the list, so it must not be kept across a change to that vector.
const WeaponItem* FindItem(const std::vector<WeaponItem>& list, const std::string& name) {
  auto it = std::find_if(list.begin(), list.end(),
                         [&](const WeaponItem& w) { return w.displayName == name; });
  return it == list.end() ? nullptr : &*it;
}

bool GameShooterHost::OfferPickup(const std::string& itemName, engine::GameObject* weapon) {
  auto* store = WeaponManager::Instance();
  auto* hud = SimpleHUD::Instance();
  if (!store || !hud) return false;
  const WeaponItem* item = FindItem(store->weapons, itemName);
  // An unknown or already owned item is refused and no panel opens.
  if (!item || item->owned) return false;
  hud->InitPurchasePanel(*item, weapon);
  return true;
}

// Sets which guns the holder may use, then picks the starting one: the trial gun, else the
// archive's first weapon, else the first usable gun.
void GameShooterHost::RefreshOwnedGuns(kit::WeaponHolder& holder) {
  auto* store = WeaponManager::Instance();
  auto& archive = ArchiveData::GetInstance();
  const std::string trial = store ? store->TryWeaponName() : std::string();
  int trialId = -1;
  if (store)
    for (const auto& item : store->weapons) {
      if (!item.isGun || !holder.Exists(item.id)) continue;
      // The empty check keeps an item without a display name from counting as the trial gun when
      // no trial is running.
      const bool isTrial = !trial.empty() && item.displayName == trial;
      if (isTrial) trialId = item.id;
      holder.SetUsable(item.id, item.owned || isTrial);
    }
  // Has to follow the loop: grenades are usable by the count in stock, which overrides whatever
  // the loop set for that slot.
  if (holder.grenadeWeapon >= 0 && holder.Exists(holder.grenadeWeapon))
    holder.SetUsable(holder.grenadeWeapon, archive.GetGrenadeNum() > 0);
  // With trial gun 4 and stored gun 2 the holder starts with 4; without a trial it starts with 2
  // if that is usable.
  const int first = trialId >= 0 ? trialId : archive.GetFirstWeaponIndex();
  if (holder.IsUsable(first)) {
    holder.firstWeapon = first;
    return;
  }
  // The stored gun is gone: start with the first usable one.
  for (int i = 0; i < static_cast<int>(holder.weaponOrder.size()); ++i)
    if (i != holder.grenadeWeapon && holder.IsUsable(i)) {
      // The lowest index wins. If no gun qualifies, firstWeapon keeps its earlier value.
      holder.firstWeapon = i;
      return;
    }
}

bool GameShooterHost::SoundOn() {
  // The live audio manager has the say; the archived setting counts when there is no manager.
  if (auto* am = AudioManager::Instance()) return am->isSoundVolumeOn();
  return ArchiveData::GetInstance().GetSoundIsOn();
}

}  // namespace

glm::vec4 BloodColorOf(int setting) {
  switch (setting) {
    case 0:
      return {0.25f, 0.7f, 0.15f, 1.0f};
    case 1:
      return {0.15f, 0.35f, 0.85f, 1.0f};
    default:
      return {0.7f, 0.05f, 0.05f, 1.0f};
  }
}

void InstallShooterHost() {
  // The kit gets a plain pointer, so the host is static and outlives this call. Calling again sets
  // the same object.
  static GameShooterHost host;
  kit::ShooterHost::Set(&host);
}

}  // namespace game
