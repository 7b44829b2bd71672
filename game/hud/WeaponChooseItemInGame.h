#pragma once
// One entry of the in-level weapon panel: icon and name, white when usable and grey otherwise;
// tapping a usable one equips the gun, throws a grenade or uses a medical kit.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "game/data/WeaponItem.h"

namespace kit {
class PlayerController;
class WeaponHolder;
}  // namespace kit

namespace game {

class InputControl;

class WeaponChooseItemInGame : public engine::Component {
  NF_COMPONENT(WeaponChooseItemInGame)
 public:
  static constexpr float kHealAmount = 35.0f;

  engine::Ref<engine::Image> _weaponIconImg;
  engine::Ref<engine::Text> _weaponNameTxt;
  engine::Ref<engine::Text> _weaponBulletNum;
  engine::Ref<engine::Button> _equipBtn;
  glm::vec4 _unOwnedColor{0.5f, 0.5f, 0.5f, 1.0f};
  bool _isOwnedWeapon = false;
  WeaponItem _currentItem;
  engine::Ref<engine::GameObject> weaponObj;
  engine::Ref<kit::WeaponHolder> weaponHolderComponent;
  engine::Ref<InputControl> InputComponent;
  engine::Ref<kit::PlayerController> playerControllerComponent;

  void Read(engine::FieldReader& r) override;
  void Awake() override;

  void InitInfo(const WeaponItem& weaponInfo);
  void OnClickEquipBuy(bool isBought);
  const WeaponItem& Item() const { return _currentItem; }

 private:
  void FindPlayer();
};

}  // namespace game
