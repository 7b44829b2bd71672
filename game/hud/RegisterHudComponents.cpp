/*
 * Lists the HUD's component types for the component registry in one place.
 */
#include "game/hud/RegisterHudComponents.h"

#include "engine/res/ComponentRegistry.h"
#include "game/hud/ChangeControlMotion.h"
#include "game/hud/HeadShootAnim.h"
#include "game/hud/InputControl.h"
#include "game/hud/NameTips.h"
#include "game/hud/SimpleHUD.h"
#include "game/hud/UICrossHair.h"
#include "game/hud/UIFinish.h"
#include "game/hud/UIPause.h"
#include "game/hud/WeaponChooseInGame.h"
#include "game/hud/WeaponChooseItemInGame.h"

namespace game {

// A new HUD component needs its own line here, next to its header above.
void RegisterHudComponents() {
  using engine::ComponentRegistry;
  // These are child names that SimpleHUD::Awake looks up with FindDeepChild, so a renamed child
  // has to be changed in both places.
  ComponentRegistry::Register<SimpleHUD>({"Setting", "Button_Set", "Button_GameShop", "HeadShoot"});
  ComponentRegistry::Register<HeadShootAnim>();
  ComponentRegistry::Register<NameTips>();
  ComponentRegistry::Register<UICrossHair>();
  ComponentRegistry::Register<InputControl>();
  ComponentRegistry::Register<ChangeControlMotion>();
  ComponentRegistry::Register<UIFinish>({"Title_Win", "Title_Lose"});
  ComponentRegistry::Register<UIPause>();
  ComponentRegistry::Register<WeaponChooseInGame>({"GridLayOutGroup", "GridLayOutGroup_Unowned"});
  ComponentRegistry::Register<WeaponChooseItemInGame>(
      {"Image_Weapon", "Text_WeaponName", "Button_Buy"});
}

}  // namespace game
