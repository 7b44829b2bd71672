#pragma once
// The level's control layer: the grenade button and its counter, and the scoped zoom that turns
// the whole screen into the look pad and shows the scope picture.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "kit/touch/TouchTypes.h"

namespace kit {
class PlayerController;
class WeaponBehavior;
class WeaponHolder;
}  // namespace kit

namespace game {

class InputControl;

class ChangeControlMotion : public engine::Component {
  NF_COMPONENT(ChangeControlMotion)
 public:
  static ChangeControlMotion* Instance();
  static constexpr const char* kGrenadeInHand = "Frag Grenade";

  // The look pad and the joystick are touch-kit controls; their rectangles are screen fractions.
  kit::ScreenRect rotatePad;
  bool moveControl = true;  // the joystick is switched on
  engine::Ref<engine::GameObject> sniperAimPic;
  engine::Ref<engine::Text> grendaText;
  engine::Ref<engine::GameObject> grenadeBadge;  // "buy grenades", shown with none left
  engine::Ref<engine::Button> grenadeBtn;
  glm::vec2 regionSize{0.0f};
  glm::vec3 regionLo{0.0f};
  engine::Ref<kit::PlayerController> playerControllerComponent;
  engine::Ref<kit::WeaponBehavior> weaponBehav;
  engine::Ref<InputControl> InputComponent;
  engine::Ref<engine::GameObject> weaponObj;
  engine::Ref<kit::WeaponHolder> weaponHolderComponent;

  void Read(engine::FieldReader& r) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ChangeAllScreenRotate(bool ro);
  void selectGrende();
  bool FullScreenLook() const { return _fullScreen; }

 private:
  void FindPlayer();

  bool _fullScreen = false;
  bool _savedAimAssist = true;
  engine::Ref<kit::WeaponBehavior> _zoomedGun;
};

}  // namespace game
