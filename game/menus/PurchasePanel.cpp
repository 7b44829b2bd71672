/*
 * Offers a gun in exchange for a rewarded video. Init activates the panel and fills it in,
 * WatchMovie starts the video, and OnVideoDone either hands the gun to the player's weapon holder
 * or leaves the offer open. The freeze hangs on the panel's active state: OnEnable stops time and
 * OnDisable restarts it, so each way out has to deactivate the panel.
 */
#include "game/menus/PurchasePanel.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/res/FieldReader.h"
#include "game/data/WeaponManager.h"
#include "game/menus/IWeaponHolder.h"
#include "game/menus/ShopAds.h"
#include "game/ui/EventTriggerListener.h"
#include "game/ui/GameUtility.h"

namespace game {

std::vector<std::string> PurchasePanel::RequiredChildren() {
  return {"Text_WeaponName", "Button_Free"};
}

void PurchasePanel::Read(engine::FieldReader& r) {
  NF_FIELDS(r, _3dWeaponList);
  r.Ref("modelRoot", _modelRoot);
}

void PurchasePanel::Awake() {
  _weaponName = engine::Ref<engine::Text>(
      GameUtility::FindDeepChild<engine::Text>(gameObject(), "Text_WeaponName"));
  _freeBtn = engine::Ref<engine::Button>(
      GameUtility::FindDeepChild<engine::Button>(gameObject(), "Button_Free"));
  // Only a warning: later uses of the name and the button check for null, so the panel still
  // opens.
  if (!_weaponName || !_freeBtn)
    engine::Log::Warning("offer panel: layout lacks its name or button");
  EventTriggerListener::OnClickAddListener(_freeBtn.get(), [this] { WatchMovie(); });
  // Turning the offer down must unfreeze the level too.
  EventTriggerListener::OnClickAddListener(
      GameUtility::FindDeepChild<engine::Button>(gameObject(), "Button_Close"),
      [this] { gameObject()->SetActive(false); });
  // Without a store, the model list stays as it was read from the data.
  if (auto* store = WeaponManager::Instance())
    WeaponModels::AddMissing(_modelRoot.get(), _3dWeaponList, store->weapons);
}

void PurchasePanel::OnEnable() {
  engine::Time::SetTimeScale(0.0f);
  weaponHolderComponent = IWeaponHolder::FindPlayerHolder();
}

// Sets the scale to 1 rather than to an earlier value, so a different speed in force before the
// offer is lost.
void PurchasePanel::OnDisable() { engine::Time::SetTimeScale(1.0f); }

void PurchasePanel::Init(const WeaponItem& item, engine::GameObject* weapon) {
  // First, so a panel that has never been shown wakes and finds its children.
  gameObject()->SetActive(true);
  pickupGunComponent = engine::Ref<engine::GameObject>(weapon);
  _purchaseWeapon = item;
  if (_weaponName) _weaponName->text = item.displayName;
  // Clickable only while a video is loaded; otherwise the player can still leave by the close
  // button.
  if (_freeBtn) _freeBtn->interactable = ShopAds::RewardedVideoLoaded();
  Show3DModel(item.displayName);
}

void PurchasePanel::Show3DModel(const std::string& displayName) {
  WeaponModels::Show(_3dWeaponList, displayName);
}

void PurchasePanel::WatchMovie() {
  // The panel may be gone (level left) by the time the video ends.
  engine::Ref<PurchasePanel> self(this);
  ShopAds::ShowRewardVedio([self](bool completed) {
    if (auto* panel = self.get()) panel->OnVideoDone(completed);
  });
}

void PurchasePanel::OnVideoDone(bool completed) {
  // An unfinished video gives nothing and keeps the panel open and the level frozen; the button is
  // updated, as another video may or may not be loaded.
  if (!completed) {
    if (_freeBtn) _freeBtn->interactable = ShopAds::RewardedVideoLoaded();
    return;
  }
  // Asked again: the holder may have gone or been replaced while the video played.
  weaponHolderComponent = IWeaponHolder::FindPlayerHolder();
  if (auto* holder = weaponHolderComponent) {
    const int id = _purchaseWeapon.id;
    // The gun is made usable before the refresh and the selection, so that both already find it
    // allowed.
    holder->SetWeaponUsable(id, true);
    holder->RefreshOwnedWeapons();
    holder->SelectWeapon(id);
    holder->RecountWeapons();
  } else {
    engine::Log::Warning("offer panel: no weapon holder to hand " + _purchaseWeapon.displayName);
  }
  gameObject()->SetActive(false);
}

}  // namespace game
