#pragma once
// The in-level offer raised when the player walks over a pickup holding a gun they do not
// own: watch a video to use that gun for the rest of the level. The level freezes while the
// panel is open.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "game/data/WeaponItem.h"
#include "game/menus/WeaponModels.h"

namespace game {

class IWeaponHolder;

class PurchasePanel : public engine::Component {
  NF_COMPONENT(PurchasePanel)
 public:
  static std::vector<std::string> RequiredChildren();

  void Read(engine::FieldReader& r) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Offers `item`; `weapon` is the gun lying on the pickup.
  void Init(const WeaponItem& item, engine::GameObject* weapon);
  // The layout's video button.
  void WatchMovie();
  void Show3DModel(const std::string& displayName);

  const WeaponItem& PurchaseWeapon() const { return _purchaseWeapon; }
  const WeaponModels::List& Models() const { return _3dWeaponList; }

 private:
  void OnVideoDone(bool completed);

  WeaponModels::List _3dWeaponList;
  engine::Ref<engine::GameObject> _modelRoot;
  engine::Ref<engine::Text> _weaponName;
  engine::Ref<engine::Button> _freeBtn;
  WeaponItem _purchaseWeapon;
  IWeaponHolder* weaponHolderComponent = nullptr;
  engine::Ref<engine::GameObject> pickupGunComponent;
};

}  // namespace game
