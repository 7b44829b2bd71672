/*
 * Fills the weapon panel and freezes time while it is enabled. UpdateWeaponListInfos copies the
 * catalogue, splits it with IsUsable, creates entry views if there are too few, and hands them out
 * to the two grids. Views are kept in _inGameWeaponItemList and reused, so a refresh gives a view
 * a new item instead of building it again. A press on the background ends in HideChoosePlane,
 * which deactivates the panel and tells the GameManager.
 */
#include "game/hud/WeaponChooseInGame.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/res/FieldReader.h"
#include "engine/res/Resources.h"
#include "engine/ui/EventSystem.h"
#include "game/data/ArchiveData.h"
#include "game/data/WeaponManager.h"
#include "game/frame/GameManager.h"
#include "game/hud/WeaponChooseItemInGame.h"
#include "game/ui/GameUtility.h"
#include "kit/shooter/CameraControl.h"
#include "kit/shooter/WeaponHolder.h"

namespace game {
namespace {

engine::Ref<WeaponChooseInGame> g_instance;

// Resets the local transform under the grid; glm's quat takes w first, so (1, 0, 0, 0) means no
// rotation.
void Place(engine::GameObject* obj, engine::GameObject* grid) {
  obj->transform()->SetParent(grid->transform(), false);
  obj->transform()->localScale = glm::vec3(1.0f);
  obj->transform()->localPosition = glm::vec3(0.0f);
  obj->transform()->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

}  // namespace

WeaponChooseInGame* WeaponChooseInGame::Instance() { return g_instance.get(); }

void WeaponChooseInGame::Read(engine::FieldReader& r) { NF_FIELDS(r, _weaponItemTemplate); }

void WeaponChooseInGame::Awake() {
  g_instance = engine::Ref<WeaponChooseInGame>(this);
  auto* root = gameObject();
  _ownedWeaponContent =
      engine::Ref<engine::GameObject>(GameUtility::FindDeepChild(root, "GridLayOutGroup"));
  _unownedWeaponContent =
      engine::Ref<engine::GameObject>(GameUtility::FindDeepChild(root, "GridLayOutGroup_Unowned"));
  // Only a warning: UpdateWeaponListInfos tests both grids again and returns before placing a
  // view.
  if (!_ownedWeaponContent || !_unownedWeaponContent)
    engine::Log::Warning("weapon panel: layout lacks its grids");
  Holder();
}

void WeaponChooseInGame::OnDestroy() {
  if (g_instance.get() == this) g_instance.reset();
}

// The level stands still while the panel is open.
void WeaponChooseInGame::OnEnable() { engine::Time::SetTimeScale(0.0f); }
// Sets the scale to 1, not to the value it had before the panel opened.
void WeaponChooseInGame::OnDisable() { engine::Time::SetTimeScale(1.0f); }

// Searches again on each call until a main camera supplies a holder, then keeps it. Until then the
// result is null, which IsUsable accepts.
kit::WeaponHolder* WeaponChooseInGame::Holder() {
  if (!weaponHolderComponent)
    if (auto* cam = kit::CameraControl::Main()) {
      weaponHolderComponent = engine::Ref<kit::WeaponHolder>(cam->weaponHolder());
      if (auto* h = weaponHolderComponent.get())
        weaponObj = engine::Ref<engine::GameObject>(h->gameObject());
    }
  return weaponHolderComponent.get();
}

// A gun is usable when owned, or when the holder has it and reports it usable; with a null holder
// ownership alone decides.
bool WeaponChooseInGame::IsUsable(const WeaponItem& item, const kit::WeaponHolder* holder) {
  const auto& archive = ArchiveData::GetInstance();
  // Stock decides for the packs; the holder's grenade slot says nothing about the count.
  if (item.isGrenade) return archive.GetGrenadeNum() > 0;
  if (item.isHealth) return archive.GetHealthNum() >= 1;
  if (item.owned) return true;
  return holder && holder->Exists(item.id) && holder->IsUsable(item.id);
}

void WeaponChooseInGame::UpdateWeaponListInfos() {
  auto* store = WeaponManager::Instance();
  if (!store) {
    engine::Log::Warning("weapon panel: no weapon catalogue");
    return;
  }
  _weaponList.clear();
  // Two passes put grenades and health packs ahead of everything else and keep the catalogue's
  // order within each group.
  for (const auto& w : store->weapons)
    if (w.isGrenade || w.isHealth) _weaponList.push_back(w);
  for (const auto& w : store->weapons)
    if (!w.isGrenade && !w.isHealth) _weaponList.push_back(w);

  auto* holder = Holder();
  _ownedWeaponItemList.clear();
  _unOwnedWeaponItemList.clear();
  for (const auto& w : _weaponList)
    (IsUsable(w, holder) ? _ownedWeaponItemList : _unOwnedWeaponItemList).push_back(w);

  // Dead references go first: the size test below then counts live views only, and the loops can
  // use each view without a null test.
  std::erase_if(_inGameWeaponItemList, [](const auto& v) { return !v; });
  if (_inGameWeaponItemList.size() < _weaponList.size()) CreateWeaponChooseItemInGame();
  auto* owned = _ownedWeaponContent.get();
  auto* unowned = _unownedWeaponContent.get();
  if (!owned || !unowned) return;

  // One running index hands out views across both lists: with 10 items, 4 of them usable, views 0
  // to 3 go to the first grid and 4 to 9 to the second. The breaks cover a failed creation that
  // left fewer views than items.
  std::size_t next = 0;
  for (const auto& w : _ownedWeaponItemList) {
    if (next >= _inGameWeaponItemList.size()) break;
    auto* view = _inGameWeaponItemList[next++].get();
    view->gameObject()->SetActive(true);
    view->transform()->SetParent(owned->transform(), false);
    view->InitInfo(w);
  }
  std::vector<WeaponChooseItemInGame*> rest;
  for (const auto& w : _unOwnedWeaponItemList) {
    if (next >= _inGameWeaponItemList.size()) break;
    auto* view = _inGameWeaponItemList[next++].get();
    view->gameObject()->SetActive(true);
    view->InitInfo(w);
    rest.push_back(view);
  }
  // Runs after the InitInfo calls because the price is read from each view's own item. The sort is
  // stable, so equal prices keep their list order; the sibling indexes below carry the result over
  // to the grid.
  std::stable_sort(rest.begin(), rest.end(),
                   [](const auto* a, const auto* b) { return a->Item().price > b->Item().price; });
  for (std::size_t i = 0; i < rest.size(); ++i) {
    rest[i]->transform()->SetParent(unowned->transform(), false);
    rest[i]->transform()->SetSiblingIndex(static_cast<int>(i));
  }
  // Views left over from a longer catalogue stay out of sight.
  for (; next < _inGameWeaponItemList.size(); ++next)
    _inGameWeaponItemList[next]->gameObject()->SetActive(false);
}

// Adds views until there is one per listed item. They all start in the first grid;
// UpdateWeaponListInfos moves them as needed.
void WeaponChooseInGame::CreateWeaponChooseItemInGame() {
  auto* grid = _ownedWeaponContent.get();
  if (!grid) return;
  while (_inGameWeaponItemList.size() < _weaponList.size()) {
    auto* obj = engine::Resources::Instantiate(_weaponItemTemplate, grid->transform(), false);
    auto* view = obj ? obj->GetComponent<WeaponChooseItemInGame>() : nullptr;
    if (!view) {
      engine::Log::Error("weapon panel: entry template " + _weaponItemTemplate + " is unusable");
      if (obj) engine::Destroy(obj);
      // Giving up matters here: the list has not grown, so the loop would try the same template
      // forever.
      return;
    }
    Place(obj, grid);
    _inGameWeaponItemList.emplace_back(view);
  }
}

void WeaponChooseInGame::HideChoosePlane() {
  gameObject()->SetActive(false);
  if (auto* gm = GameManager::Instance()) gm->ShowWeaponChooseInGame(false);
}

void WeaponChooseInGame::OnPointerDown(const engine::PointerEvent& e) {
  // Only a press on the panel's own background closes it, not one on an entry's picture.
  auto* pressed = engine::EventSystem::Instance().Raycast(e.position);
  // Compared by name, so no entry object may share the panel's name.
  if (pressed && pressed->name() == gameObject()->name()) HideChoosePlane();
}

}  // namespace game
