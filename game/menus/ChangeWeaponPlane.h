/*
 * Splits the list into a plane that keeps the cells in list order and cells that each show a
 * single weapon. The plane looks into the store's vector without owning it, while a cell keeps its
 * own copy of the item it was last given. UpdateWeaponListInfos works from the list pointer that
 * OnEnable sets, so it shows nothing before that.
 */
#pragma once
// The profile's weapon list: every catalogue item in a grid, the ones the player owns in
// white, the others in the layout's not-owned colour.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/data/WeaponItem.h"

namespace game {

class WeaponItem_Profile;

class ChangeWeaponPlane : public engine::Component {
  NF_COMPONENT(ChangeWeaponPlane)
 public:
  static std::vector<std::string> RequiredChildren();

  void Read(engine::FieldReader& r) override;
  void Awake() override;
  void OnEnable() override;

  void UpdateWeaponListInfos();
  void OnClickBackBtn();

  const std::vector<engine::Ref<WeaponItem_Profile>>& Cells() const {
    return _profileWeaponItemList;
  }

 private:
  std::string _weaponItemTemplate = "UIInterface/Items/WeaponItem_Profile";
  engine::Ref<engine::GridLayoutGroup> _weaponContent;
  engine::Ref<engine::Button> _backBtn;
  // Points into WeaponManager's store and is not owned; null until OnEnable finds a store.
  const std::vector<WeaponItem>* _weaponList = nullptr;
  // Cell i shows weapon i; this may be longer than the list, the extra cells being inactive.
  std::vector<engine::Ref<WeaponItem_Profile>> _profileWeaponItemList;
};

// One cell of the weapon list.
class WeaponItem_Profile : public engine::Component {
  NF_COMPONENT(WeaponItem_Profile)
 public:
  static std::vector<std::string> RequiredChildren();

  glm::vec4 _unOwnedColor{0.45f, 0.45f, 0.45f, 1.0f};

  void Read(engine::FieldReader& r) override;
  void Awake() override;
  void InitInfo(const WeaponItem& item);

  bool IsOwned() const { return _isOwnedWeapon; }
  const WeaponItem& CurrentItem() const { return _currentItem; }
  engine::Image* Icon() const { return _weaponIconImg.get(); }
  engine::Text* Name() const { return _weaponNameTxt.get(); }

 private:
  engine::Ref<engine::Image> _weaponIconImg;
  engine::Ref<engine::Text> _weaponNameTxt;
  bool _isOwnedWeapon = false;
  WeaponItem _currentItem;
};

}  // namespace game
