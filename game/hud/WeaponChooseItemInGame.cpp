/*
 * Shows one catalogue item and carries out the tap on it. InitInfo copies the item and stores
 * whether it is usable, and OnClickEquipBuy relies on both, so an entry must be filled before it
 * can be tapped to any effect. Both call FindPlayer first, which looks up the player, holder and
 * input parts that are still unset. A tap on a usable entry acts by kind and closes the panel; on
 * an unusable one it only cancels a held grenade.
 */
#include "game/hud/WeaponChooseItemInGame.h"

#include "engine/core/GameObject.h"
#include "engine/res/FieldReader.h"
#include "game/data/ArchiveData.h"
#include "game/data/WeaponManager.h"
#include "game/hud/InputControl.h"
#include "game/hud/WeaponChooseInGame.h"
#include "game/ui/EventTriggerListener.h"
#include "game/ui/GameUtility.h"
#include "kit/shooter/CameraControl.h"
#include "kit/shooter/PlayerController.h"
#include "kit/shooter/WeaponHolder.h"

namespace game {

void WeaponChooseItemInGame::Read(engine::FieldReader& r) { r.Get("_unOwnedColor", _unOwnedColor); }

void WeaponChooseItemInGame::Awake() {
  auto* root = gameObject();
  _weaponIconImg =
      engine::Ref<engine::Image>(GameUtility::FindDeepChild<engine::Image>(root, "Image_Weapon"));
  _weaponNameTxt =
      engine::Ref<engine::Text>(GameUtility::FindDeepChild<engine::Text>(root, "Text_WeaponName"));
  _equipBtn =
      engine::Ref<engine::Button>(GameUtility::FindDeepChild<engine::Button>(root, "Button_Buy"));
  EventTriggerListener::OnClickAddListener(
      _equipBtn.get(), [this] { OnClickEquipBuy(false); }, true);
}

// Fills only the references that are still empty, so repeated calls are cheap. The player comes
// first because the input part sits on its object and because it supplies the holder when the
// camera has none.
void WeaponChooseItemInGame::FindPlayer() {
  auto* cam = kit::CameraControl::Main();
  if (!playerControllerComponent && cam)
    playerControllerComponent = engine::Ref<kit::PlayerController>(cam->player());
  auto* pc = playerControllerComponent.get();
  if (!weaponHolderComponent) {
    kit::WeaponHolder* h = cam ? cam->weaponHolder() : nullptr;
    if (!h && pc) h = pc->weaponHolder();
    weaponHolderComponent = engine::Ref<kit::WeaponHolder>(h);
    if (h) weaponObj = engine::Ref<engine::GameObject>(h->gameObject());
  }
  if (!InputComponent && pc)
    InputComponent = engine::Ref<InputControl>(pc->gameObject()->GetComponent<InputControl>());
}

void WeaponChooseItemInGame::InitInfo(const WeaponItem& item) {
  FindPlayer();
  _currentItem = item;
  // A gun on trial counts as usable without being owned. The check for an empty name keeps a
  // nameless item from matching when TryWeaponName() is empty too.
  const auto* store = WeaponManager::Instance();
  const bool trial =
      store && !item.displayName.empty() && item.displayName == store->TryWeaponName();
  _isOwnedWeapon = trial || WeaponChooseInGame::IsUsable(item, weaponHolderComponent.get());
  const glm::vec4 tint = _isOwnedWeapon ? glm::vec4(1.0f) : _unOwnedColor;
  if (auto* icon = _weaponIconImg.get()) {
    icon->sprite = item.whiteGunSprite;
    icon->color = tint;
  }
  if (auto* name = _weaponNameTxt.get()) {
    name->text = item.displayName;
    name->color = tint;
    if (name->outline) name->effectColor = tint;
  }
}

void WeaponChooseItemInGame::OnClickEquipBuy(bool /*isBought*/) {
  FindPlayer();
  auto* input = InputComponent.get();
  auto* holder = weaponHolderComponent.get();
  // Runs before the usability test, so tapping a grey entry also puts a held grenade away.
  // Choosing the grenade entry sets the flag again below.
  if (input && input->grenadeHold) {
    if (holder) holder->ResetGrenadeState();
    input->grenadeHold = false;
  }
  if (!_isOwnedWeapon) return;
  auto& archive = ArchiveData::GetInstance();
  if (_currentItem.isGrenade) {
    // This only readies the grenade; the stock is not reduced here.
    if (archive.GetGrenadeNum() > 0 && input) input->grenadeHold = true;
  } else if (_currentItem.isHealth) {
    // Counted again: another entry may have used the last kit since the panel was filled.
    if (archive.GetHealthNum() >= 1) {
      if (auto* pc = playerControllerComponent.get()) pc->HealPlayer(kHealAmount);
      archive.SetHealthNum(archive.GetHealthNum() - 1);
    }
  } else if (holder) {
    holder->SelectWeapon(_currentItem.id);
  }
  // Only an owned gun is stored as the first weapon. A gun usable through a trial can be drawn
  // above but leaves the stored choice unchanged.
  if (_currentItem.owned && _currentItem.isGun && !_currentItem.isGrenade)
    archive.SetFirstWeaponIndex(_currentItem.id);
  if (auto* panel = WeaponChooseInGame::Instance()) panel->HideChoosePlane();
}

}  // namespace game
