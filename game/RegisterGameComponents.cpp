/*
 * Makes the game's component types known to the engine's registry, in one explicit pass. Plain
 * components are registered by type alone; those that depend on named child objects also pass a
 * list of names, either from the class's own RequiredChildren() or written out here. Two helper
 * functions add the UI and promotion groups, so one call to RegisterGameComponents covers all
 * three sets.
 */
#include "game/RegisterGameComponents.h"

#include "engine/res/ComponentRegistry.h"
#include "game/data/WeaponManager.h"
#include "game/frame/ButtonClick.h"
#include "game/frame/GameLogic.h"
#include "game/frame/GameManager.h"
#include "game/frame/LoadingGame.h"
#include "game/frame/LoadingOnces.h"
#include "game/frame/Splash.h"
#include "game/menus/AssetCoin.h"
#include "game/menus/ChangeHeadPlane.h"
#include "game/menus/ChangeWeaponPlane.h"
#include "game/menus/DailyRewardDay.h"
#include "game/menus/DailyRewardSystem.h"
#include "game/menus/DisplayNameField.h"
#include "game/menus/LeaderBoard.h"
#include "game/menus/LeaderBoardItem.h"
#include "game/menus/LuckDraw.h"
#include "game/menus/LuckDrawItem.h"
#include "game/menus/LuckDrawPlane.h"
#include "game/menus/MapChooseBtn.h"
#include "game/menus/MapChoosePlane.h"
#include "game/menus/MapLevelPlane.h"
#include "game/menus/MapLevelToggle.h"
#include "game/menus/PurchasePanel.h"
#include "game/menus/RateUsButtons.h"
#include "game/menus/RateUsManager.h"
#include "game/menus/ReceiveRewardPlane.h"
#include "game/menus/SelfProfile.h"
#include "game/menus/SensivitySlider.h"
#include "game/menus/Setting.h"
#include "game/menus/ShopPlane.h"
#include "game/menus/StarsManager.h"
#include "game/menus/TryWeaponPlane.h"
#include "game/promotion/RegisterPromotionComponents.h"
#include "game/services/AdIronSourcesManager.h"
#include "game/services/PlayGamesServicesManager.h"
#include "game/ui/BackgroundMusic.h"
#include "game/ui/OpenWindowButton.h"
#include "game/ui/RegisterUiComponents.h"

namespace game {

// Nothing registers itself at static initialisation here, so this has to run before content that
// uses these components is loaded. A new component class needs a line here or in one of the two
// helpers.
void RegisterGameComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<LoadingOnces>();
  ComponentRegistry::Register<Splash>();
  ComponentRegistry::Register<LoadingGame>();
  ComponentRegistry::Register<GameLogic>();
  ComponentRegistry::Register<GameManager>();
  ComponentRegistry::Register<ButtonClick>();
  ComponentRegistry::Register<WeaponManager>();
  ComponentRegistry::Register<BackgroundMusic>();
  ComponentRegistry::Register<OpenWindowButton>();
  // CloseWindowButton has no header of its own name in the list above, and neither do ButtonClose,
  // ButtonCloseInGame, ButtonSendEmail, HeadIconItem and WeaponItem_Profile; their declarations
  // arrive through the other includes.
  ComponentRegistry::Register<CloseWindowButton>();
  // Registers its types in the middle of this sequence; they are listed in its own source, not
  // repeated here.
  RegisterUiComponents();
  // RequiredChildren() is static and is called once, now, so the list cannot depend on an instance
  // or on a loaded scene.
  ComponentRegistry::Register<ShopPlane>(ShopPlane::RequiredChildren());
  ComponentRegistry::Register<PurchasePanel>(PurchasePanel::RequiredChildren());
  ComponentRegistry::Register<TryWeaponPlane>(TryWeaponPlane::RequiredChildren());
  ComponentRegistry::Register<AdIronSourcesManager>();
  ComponentRegistry::Register<PlayGamesServicesManager>();
  // These names are literals kept apart from the class. When a child that Setting relies on is
  // renamed, added or dropped, this list has to change with it, and the spelling must match
  // exactly.
  ComponentRegistry::Register<Setting>({"Button_Close", "Button_Reload", "Button_BackMainIn",
                                        "Toggle_Music", "Toggle_Sound", "Button_MoreGame",
                                        "Button_QuitGame", "Toggle_Blood1", "Toggle_Blood2",
                                        "Toggle_Blood3", "Toggle_Analytics"});
  ComponentRegistry::Register<SensivitySlider>({"Slider", "Text_SetValue"});
  ComponentRegistry::Register<MapChoosePlane>(MapChoosePlane::RequiredChildren());
  ComponentRegistry::Register<MapLevelPlane>(MapLevelPlane::RequiredChildren());
  ComponentRegistry::Register<MapChooseBtn>();
  ComponentRegistry::Register<MapLevelToggle>();
  ComponentRegistry::Register<AssetCoin>();
  ComponentRegistry::Register<LuckDrawPlane>(LuckDrawPlane::RequiredChildren());
  // The wheel of entries and its button are named here, while each entry is a LuckDrawItem with a
  // list of its own.
  ComponentRegistry::Register<LuckDraw>({"ItemParent", "Button_LuckDraw"});
  ComponentRegistry::Register<LuckDrawItem>({"Image_SelectedFrame"});
  ComponentRegistry::Register<RateUsManager>();
  ComponentRegistry::Register<StarsManager>();
  ComponentRegistry::Register<ButtonClose>();
  ComponentRegistry::Register<ButtonCloseInGame>();
  ComponentRegistry::Register<ButtonSendEmail>();
  ComponentRegistry::Register<LeaderBoard>(LeaderBoard::RequiredChildren());
  ComponentRegistry::Register<LeaderBoardItem>(LeaderBoardItem::RequiredChildren());
  ComponentRegistry::Register<SelfProfile>(SelfProfile::RequiredChildren());
  ComponentRegistry::Register<ChangeHeadPlane>(ChangeHeadPlane::RequiredChildren());
  ComponentRegistry::Register<HeadIconItem>(HeadIconItem::RequiredChildren());
  ComponentRegistry::Register<ChangeWeaponPlane>(ChangeWeaponPlane::RequiredChildren());
  ComponentRegistry::Register<WeaponItem_Profile>(WeaponItem_Profile::RequiredChildren());
  ComponentRegistry::Register<DisplayNameField>();
  ComponentRegistry::Register<DailyRewardSystem>(DailyRewardSystem::RequiredChildren());
  ComponentRegistry::Register<DailyRewardDay>(DailyRewardDay::RequiredChildren());
  ComponentRegistry::Register<ReceiveRewardPlane>(ReceiveRewardPlane::RequiredChildren());
  // The last group; a promotion component belongs in that function rather than in this one.
  RegisterPromotionComponents();
}

}  // namespace game
