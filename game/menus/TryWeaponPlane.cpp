/*
 * Offers a weapon for a rewarded video and carries the reward into a level through the archive.
 * SetTryWeaponIndex puts an offer on the panel, OnClickWatchAds requests the video, and
 * OnVideoDone stores the weapon's name and switches the panel to the granted state.
 * UseArchivedTrial later reads that name, clears it and passes the gun to the store and the
 * holder; it is static, so it needs no panel.
 */
#include "game/menus/TryWeaponPlane.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/data/ArchiveData.h"
#include "game/data/SaturatingAdd.h"
#include "game/data/WeaponManager.h"
#include "game/menus/IWeaponHolder.h"
#include "game/menus/ShopAds.h"
#include "game/ui/EventTriggerListener.h"
#include "game/ui/GameUtility.h"
#include "kit/tween/Tween.h"

namespace game {
namespace {

template <class T>
engine::Ref<T> Child(engine::GameObject* root, const char* name) {
  auto* c = GameUtility::FindDeepChild<T>(root, name);
  if (!c) engine::Log::Warning(std::string("weapon trial: no ") + name + " in the layout");
  return engine::Ref<T>(c);
}

template <class T>
void SetShown(const engine::Ref<T>& c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}

constexpr const char* kGrenade = "Grenade";

}  // namespace

std::vector<std::string> TryWeaponPlane::RequiredChildren() {
  return {"Image_WeaponIcon", "Text_WeaponName", "Text_Congratulations", "Text_GrenadeNum",
          "Button_WatchAds"};
}

void TryWeaponPlane::Awake() {
  auto* root = gameObject();
  _weaponIcon = Child<engine::Image>(root, "Image_WeaponIcon");
  _weaponName = Child<engine::Text>(root, "Text_WeaponName");
  _congratulations = Child<engine::Text>(root, "Text_Congratulations");
  _grenadeNumTxt = Child<engine::Text>(root, "Text_GrenadeNum");
  _watchAdsBtn = Child<engine::Button>(root, "Button_WatchAds");
  EventTriggerListener::OnClickAddListener(
      _watchAdsBtn.get(), [this] { OnClickWatchAds(); }, true);
}

// Keeps a copy of the weapon because the video's answer needs it later, and clears _isTryWeapon so
// that a new offer can be taken.
void TryWeaponPlane::SetTryWeaponIndex(const WeaponItem& weapon, bool isNoUseWeapon) {
  SetShown(_grenadeNumTxt, false);
  _isTryWeapon = false;
  _weaponItem = weapon;
  if (_weaponIcon) _weaponIcon->sprite = weapon.shopGunSprite;
  if (_weaponName) _weaponName->text = weapon.displayName;
  SetShown(_weaponIcon, isNoUseWeapon);
  SetShown(_watchAdsBtn, !isNoUseWeapon);
}

void TryWeaponPlane::OnClickWatchAds() {
  if (_isTryWeapon || !ShopAds::RewardedVideoLoaded()) return;
  // The callback holds a Ref and tests it instead of capturing this, since the answer may come
  // after the plane is gone.
  engine::Ref<TryWeaponPlane> self(this);
  ShopAds::ShowRewardVedio([self](bool completed) {
    if (auto* plane = self.get()) plane->OnVideoDone(completed);
  });
}

void TryWeaponPlane::OnVideoDone(bool completed) {
  if (!completed) return;
  // Runs before the reward is written, so a handler must not expect the archive to hold the new
  // trial or the added grenades yet.
  if (onRewardGranted) onRewardGranted();
  auto& archive = ArchiveData::GetInstance();
  const bool grenade = _weaponItem.displayName == kGrenade;
  {
    // The lent gun and its grenades are one reward.
    engine::PrefsTransaction reward;
    archive.SetPlayerTryWeaponName(_weaponItem.displayName);
    // The grenades come on top of the archived trial name: a player holding 2 ends with 7.
    if (grenade) archive.SetGrenadeNum(SaturatingAdd(archive.GetGrenadeNum(), kTrialGrenades));
    reward.Commit();
  }
  _isTryWeapon = true;
  SetShown(_watchAdsBtn, false);
  SetShown(_weaponIcon, true);
  SetShown(_grenadeNumTxt, grenade);
  if (auto* congrats = _congratulations.get()) {
    auto* obj = congrats->gameObject();
    obj->transform()->localScale = glm::vec3(3.0f);
    kit::Tween::Scale(obj, 1.0f, 0.7f).SetEase(kit::Ease::InOutBack).SetRealTime(true);
  }
}

void TryWeaponPlane::UseArchivedTrial(IWeaponHolder* holder,
                                      const std::vector<WeaponItem>& catalogue) {
  auto& archive = ArchiveData::GetInstance();
  auto* store = WeaponManager::Instance();
  const std::string name = archive.GetPlayerTryWeaponName();
  // The last level's trial ends with it.
  if (store) store->SetTryWeaponName("");
  // kNoTrial is the text "null", not an empty string, so this test must use the same constant that
  // clears the entry below.
  if (name == kNoTrial) {
    if (holder) holder->SelectWeapon(archive.GetFirstWeaponIndex());
    return;
  }
  // Used up whether or not the gun still exists, so a stale name cannot stick.
  archive.SetPlayerTryWeaponName(kNoTrial);
  auto it = std::find_if(catalogue.begin(), catalogue.end(),
                         [&](const WeaponItem& w) { return w.displayName == name; });
  if (it == catalogue.end()) {
    engine::Log::Warning("trial weapon " + engine::PrefForLog(name) +
                         " is not in the catalogue; starting gun used");
    if (holder) holder->SelectWeapon(archive.GetFirstWeaponIndex());
    return;
  }
  engine::Log::Info("trial weapon " + name + " lent for this level");
  if (store) store->SetTryWeaponName(name);
  if (!holder) return;
  // The player may not own the lent gun, so it is made usable before it is selected.
  holder->SetWeaponUsable(it->id, true);
  holder->SelectWeapon(it->id);
}

}  // namespace game
