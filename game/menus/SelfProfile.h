#pragma once
// The profile window: the player's head icon, name (editable, with a length check), total
// kills and headshots, a head picker and the weapon list in place of the info panel, and the
// games-services sign-in and sign-out buttons.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "game/ui/UIBaseWindow.h"

namespace game {

class ChangeHeadPlane;
class ChangeWeaponPlane;

class SelfProfile : public UIBaseWindow {
  NF_COMPONENT(SelfProfile)
 public:
  static SelfProfile* Instance();
  static std::vector<std::string> RequiredChildren();

  // Set once the player types into the name field in this opening.
  bool isForced = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void OnWindowExit() override {}
  void OnWindwoDisable() override {}

  // Prepares the window at each opening (the hub calls it after opening the window).
  void OnPlaneEnable();
  void UpdateSelfInfo();
  void ShowSelfInfoPlane();
  void OnClickCloseBtn();
  void OnClickChangeHeadBtn();
  // The info panel's weapons button: the weapon list in place of the info panel.
  void OnClickWeaponsBtn();
  void OnClickGoogleSignIn();
  void OnClickGoogleSignOut();
  void OnValueChanged(const std::string& text);

  bool TipBlinking() const { return _blinkRoutine != 0; }

 private:
  engine::Routine ShingTipsImg();
  engine::Routine AdjustTipWidth();
  void StopBlink();

  engine::Ref<engine::Image> _selfHeadImg;
  engine::Ref<engine::Button> _changeHeadImgBtn;
  engine::Ref<engine::InputField> _nameInputField;
  engine::Ref<engine::Button> _closeBtn;
  engine::Ref<engine::Text> _globalKillNumTxt, _globalHeadShotTxt, _inputFieldContentTip;
  engine::Ref<engine::Image> _inputFieldContentImgTip;
  engine::Ref<engine::Text> _lengthTipsTxt, _wrongTips;
  engine::Ref<engine::GameObject> _selfInfoPlane;
  engine::Ref<ChangeHeadPlane> _changeHeadPlane;
  engine::Ref<ChangeWeaponPlane> _changeWeaponPlane;
  engine::Ref<engine::Button> _googleSignInBtn, _googleSignOutBtn, _weaponsBtn;
  engine::RoutineId _blinkRoutine = 0;
};

}  // namespace game
