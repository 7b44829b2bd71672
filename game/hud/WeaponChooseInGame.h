#pragma once
// The in-level weapon panel: the level stands still while it is open; every catalogue item is
// listed, the usable ones in the first grid and the others, dearest first, in the second.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "game/data/WeaponItem.h"

namespace kit {
class WeaponHolder;
}

namespace game {

class WeaponChooseItemInGame;

class WeaponChooseInGame : public engine::Component, public engine::IPointerDownHandler {
  NF_COMPONENT(WeaponChooseInGame)
 public:
  static WeaponChooseInGame* Instance();
  static constexpr const char* kItemTemplate = "UIInterface/InLevel/WeaponChooseItem";

  engine::Ref<engine::GameObject> _ownedWeaponContent;
  engine::Ref<engine::GameObject> _unownedWeaponContent;
  std::string _weaponItemTemplate = kItemTemplate;  // resource path of one entry
  std::vector<WeaponItem> _weaponList;
  std::vector<engine::Ref<WeaponChooseItemInGame>> _inGameWeaponItemList;
  std::vector<WeaponItem> _ownedWeaponItemList, _unOwnedWeaponItemList;
  engine::Ref<engine::GameObject> weaponObj;
  engine::Ref<kit::WeaponHolder> weaponHolderComponent;

  void Read(engine::FieldReader& r) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnPointerDown(const engine::PointerEvent& e) override;

  void UpdateWeaponListInfos();
  void CreateWeaponChooseItemInGame();
  void HideChoosePlane();

  // Whether the item can be used right now (grenades and kits in stock, a usable gun).
  static bool IsUsable(const WeaponItem& item, const kit::WeaponHolder* holder);

 private:
  kit::WeaponHolder* Holder();
};

}  // namespace game
