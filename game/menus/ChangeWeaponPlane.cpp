/*
 * Fills a grid with one cell per weapon in the store and paints each according to whether the
 * player has it. ChangeWeaponPlane takes the list from WeaponManager when it is enabled, makes the
 * cells that are lacking and hands each used cell its WeaponItem through InitInfo. Cells are kept
 * between openings, so an update reuses them and hides the surplus. Ownership is worked out in the
 * cell, partly from the item and partly from the counts in ArchiveData.
 */
#include "game/menus/ChangeWeaponPlane.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/FieldReader.h"
#include "engine/res/Resources.h"
#include "game/data/ArchiveData.h"
#include "game/data/WeaponManager.h"
#include "game/menus/SelfProfile.h"
#include "game/ui/EventTriggerListener.h"
#include "game/ui/GameUtility.h"
#include "game/ui/ListCells.h"

namespace game {
namespace {

template <class T>
engine::Ref<T> ListChild(engine::GameObject* root, const char* name) {
  auto* c = GameUtility::FindDeepChild<T>(root, name);
  if (!c) engine::Log::Warning(std::string("weapon list: no ") + name + " in the layout");
  return engine::Ref<T>(c);
}

const glm::vec4 kOwnedColor{1, 1, 1, 1};

}  // namespace

std::vector<std::string> ChangeWeaponPlane::RequiredChildren() {
  return {"GridLayoutGroup_WeaponContent", "Button_Back"};
}

void ChangeWeaponPlane::Read(engine::FieldReader& r) { r.Get("weaponItem", _weaponItemTemplate); }

void ChangeWeaponPlane::Awake() {
  _weaponContent =
      ListChild<engine::GridLayoutGroup>(gameObject(), "GridLayoutGroup_WeaponContent");
  _backBtn = ListChild<engine::Button>(gameObject(), "Button_Back");
  EventTriggerListener::OnClickAddListener(_backBtn.get(), [this] { OnClickBackBtn(); });
}

void ChangeWeaponPlane::OnEnable() {
  auto* store = WeaponManager::Instance();
  // Taken again at each enable; with no store the pointer is null, UpdateWeaponListInfos counts
  // zero weapons and hides whatever cells exist.
  _weaponList = store ? &store->weapons : nullptr;
  if (!_weaponList) engine::Log::Warning("weapon list: no weapon store, nothing to list");
  UpdateWeaponListInfos();
}

void ChangeWeaponPlane::UpdateWeaponListInfos() {
  const std::size_t count = _weaponList ? _weaponList->size() : 0;
  auto* grid = _weaponContent.get();
  // Cells are only added, never removed: with 3 cells and 5 weapons this makes WeaponItem4 and
  // WeaponItem5. A failed cell must end the loop, since the size would not grow and the condition
  // would stay true.
  while (grid && _profileWeaponItemList.size() < count) {
    auto* cell = MakeListCell<WeaponItem_Profile>(
        _weaponItemTemplate, *grid->gameObject(),
        "WeaponItem" + std::to_string(_profileWeaponItemList.size() + 1), "weapon list");
    if (!cell) break;
    _profileWeaponItemList.emplace_back(cell);
  }
  for (std::size_t i = 0; i < _profileWeaponItemList.size(); ++i) {
    auto* cell = _profileWeaponItemList[i].get();
    if (!cell) continue;
    // With 5 cells and 3 weapons, cells 3 and 4 (from zero) are switched off and never index the
    // list.
    const bool used = i < count;
    cell->gameObject()->SetActive(used);
    if (used) cell->InitInfo((*_weaponList)[i]);
  }
}

void ChangeWeaponPlane::OnClickBackBtn() {
  // Inside a SelfProfile window the parent switches panels; standing alone, the list hides itself.
  if (auto* window = gameObject()->GetComponentInParent<SelfProfile>())
    window->ShowSelfInfoPlane();
  else
    gameObject()->SetActive(false);
}

std::vector<std::string> WeaponItem_Profile::RequiredChildren() {
  return {"Image_Weapon", "Text_WeaponName"};
}

void WeaponItem_Profile::Read(engine::FieldReader& r) { r.Get("unOwnedColor", _unOwnedColor); }

void WeaponItem_Profile::Awake() {
  _weaponIconImg = ListChild<engine::Image>(gameObject(), "Image_Weapon");
  _weaponNameTxt = ListChild<engine::Text>(gameObject(), "Text_WeaponName");
}

void WeaponItem_Profile::InitInfo(const WeaponItem& item) {
  _currentItem = item;
  auto& archive = ArchiveData::GetInstance();
  // Packs are owned while some of their contents are left.
  if (item.isGrenade)
    _isOwnedWeapon = archive.GetGrenadeNum() > 0;
  else if (item.isHealth)
    _isOwnedWeapon = archive.GetHealthNum() > 0;
  else
    _isOwnedWeapon = item.owned;
  const glm::vec4 colour = _isOwnedWeapon ? kOwnedColor : _unOwnedColor;
  if (auto* icon = _weaponIconImg.get()) {
    icon->sprite = item.whiteGunSprite;
    icon->color = colour;
  }
  if (auto* name = _weaponNameTxt.get()) {
    name->text = item.displayName;
    name->color = colour;
    name->effectColor = colour;
  }
}

}  // namespace game
