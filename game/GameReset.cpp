#include "game/GameReset.h"

#include "engine/EngineReset.h"
#include "game/bot/BotSwitch.h"
#include "game/bot/LevelLauncher.h"
#include "game/data/ArchiveData.h"
#include "game/frame/EventDispatcher.h"
#include "game/frame/GameConfig.h"
#include "game/frame/GameConst.h"
#include "game/frame/GameValue.h"
#include "game/menus/AssetCoin.h"
#include "game/menus/IWeaponHolder.h"
#include "game/menus/RateUsManager.h"
#include "game/menus/ShopAds.h"
#include "game/menus/StarsManager.h"
#include "game/menus/WeaponModels.h"
#include "game/mission/GameController.h"
#include "game/mission/GameControllerBigMap.h"
#include "game/promotion/MoreGamesControllerFull.h"
#include "game/promotion/PromotionGameManager.h"
#include "game/services/RemoteConfigManager.h"
#include "game/services/RewardWindow.h"
#include "game/ui/ResourceManager.h"
#include "kit/KitReset.h"
#include "sdk/SdkReset.h"

namespace game {

void ResetAllStaticState() {
  // The engine's reset empties the world first, while the game's services are still in place
  // for the objects that leave.
  engine::ResetStaticState();
  kit::ResetStaticState();
  sdk::ResetStaticState();

  GameConst::GetInstance().ResetForTests();
  GameValue::ResetForTests();
  GameConfig::ResetForTests();
  EventDispatcher::GetInstance().GetEventManagerInstance().Clear();
  ResourceManager::GetInstance().ClearCache();
  AssetCoin::ForgetShownBalance();
  ArchiveData::ForgetDrawnName();
  WeaponModels::ForgetWarnings();
  BotSwitch::Reset();
  LevelLauncher::Cancel();
  RewardWindow::Set(nullptr);
  IWeaponHolder::SetStandIn(nullptr);
  ShopAds::rewardedVideoLoaded = nullptr;
  ShopAds::showRewardVedio = nullptr;
  // Components clear these when they go; a test may have set one to an object of its own.
  GameController::instance = nullptr;
  GameControllerBigMap::Instance = nullptr;
  RateUsManager::self = nullptr;
  StarsManager::onNewratingEvent.RemoveAll();
  RemoteConfigManager::Instance = nullptr;
  PromotionGameManager::instance = nullptr;
  MoreGamesControllerFull::Instance = nullptr;
  // The rest holds checked handles only (the components' Instance() lookups, the window
  // manager's windows): with the world empty they read as missing, as at start-up.
}

}  // namespace game
