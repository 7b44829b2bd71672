/*
 * Routes integer events from the shared tween dispatcher to scene loads, quitting, a web page or
 * the store page, and turns a released back key into an action that depends on the active scene.
 * Awake registers the first live instance with its listeners and keeps their tokens, so that
 * OnDestroy can take the same listeners off again. Some handlers raise flags on the LoadingOnces
 * instance before they load a scene. Inside a level the back key dispatches pause or continue
 * events and leaves the status itself alone.
 */
#include "game/frame/GameLogic.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "game/frame/GameConfig.h"
#include "game/frame/GameTypes.h"
#include "game/frame/GameValue.h"
#include "game/frame/LoadingOnces.h"
#include "game/frame/LoadingScenesManager.h"
#include "game/services/StorePage.h"
#include "game/ui/ConvertUtil.h"
#include "kit/tween/TweenEventDispatcher.h"

namespace game {
namespace {
engine::Ref<GameLogic> g_logic;

// Takes a pointer to member so that the caller names the flag to raise; with no LoadingOnces
// instance the request is silently dropped.
void Flag(bool LoadingOnces::*field) {
  if (auto* once = LoadingOnces::Instance()) once->*field = true;
}
}  // namespace

GameLogic* GameLogic::_logic() { return g_logic.get(); }

GameLogic* GameLogic::Instance() {
  if (auto* l = g_logic.get()) return l;
  auto* obj = engine::GameObject::Create("GameLogicContainer");
  return obj->AddComponent<GameLogic>();
}

void GameLogic::Awake() {
  // A second instance destroys its own object and returns before it subscribes, so an event is not
  // handled twice. Its token list stays empty, which leaves OnDestroy nothing to remove.
  if (auto* live = g_logic.get(); live && live != this) {
    _duplicate = true;
    engine::Destroy(gameObject());
    return;
  }
  g_logic = engine::Ref<GameLogic>(this);
  auto& d = kit::TweenEventDispatcher::Instance();
  auto on = [&](Events id, kit::TweenEventDispatcher::Callback cb) {
    // The id is stored beside the token because RemoveListener needs both.
    _tokens.emplace_back(static_cast<int>(id), d.AddListener(static_cast<int>(id), std::move(cb)));
  };
  on(Events::GAMERESTART, [this](const kit::TweenEvent&) { OnGameRestart(); });
  on(Events::MAINMENU, [this](const kit::TweenEvent& e) { OnMainMenu(e.data); });
  on(Events::BACKTOSTART, [this](const kit::TweenEvent&) { OnBackToStart(); });
  on(Events::GAMENEXT, [this](const kit::TweenEvent& e) { OnGameNext(e.data); });
  on(Events::GAMESTART, [this](const kit::TweenEvent& e) { OnGameStart(e.data); });
  on(Events::GAMEQUIT, [this](const kit::TweenEvent&) { OnGameQuit(); });
  on(Events::GAMEMORE, [this](const kit::TweenEvent&) { OnGameMore(); });
  on(Events::GAMERATE, [this](const kit::TweenEvent&) { OnGameRate(); });
}

void GameLogic::OnDestroy() {
  // The dispatcher holds only five listeners per id: never leave stale ones.
  auto& d = kit::TweenEventDispatcher::Instance();
  for (auto& [id, token] : _tokens) d.RemoveListener(id, token);
  _tokens.clear();
  if (!_duplicate && g_logic.get() == this) g_logic.reset();
}

void GameLogic::OnGameRestart() {
  // Raised before the load because the LoadingOnces object survives scene changes, so the flag can
  // still be read in the reloaded scene.
  Flag(&LoadingOnces::isShowAdsFromSettlement);
  engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName());
}

// Shared way back to the menu. data may be null, as it is when BackKey calls, and its value has no
// effect on which scene loads.
void GameLogic::MenuReturn(const std::any* data) {
  GameValue::s_CurrentSceneName = s_MenuScene;
  if (data && data->has_value()) (void)ConvertUtil::ToBool(*data, false);  // read, not used
  LoadingScenesManager::GetInstance().LoadStartScene();
}

void GameLogic::OnMainMenu(const std::any& data) {
  Flag(&LoadingOnces::isShowAdsFromSettlement);
  MenuReturn(&data);
}

void GameLogic::OnBackToStart() {
  GameValue::s_CurrentSceneName = s_StartScene;
  engine::SceneManager::LoadScene("Start");
}

void GameLogic::OnGameNext(const std::any& data) {
  Flag(&LoadingOnces::isShowAdsFromSettlement);
  Flag(&LoadingOnces::isToNextLevel);
  MenuReturn(&data);
}

void GameLogic::OnGameStart(const std::any& data) {
  (void)ConvertUtil::ToBool(data, false);  // the flag is carried but not used
  engine::SceneManager::LoadScene("Start");
}

void GameLogic::OnGameQuit() { engine::Application::Quit(0); }

void GameLogic::OnGameMore() { engine::Application::OpenURL(GameConfig::RateGameAndroidUrl); }

void GameLogic::OnGameRate() { StorePage::Open(engine::Application::PackageIdentifier()); }

void GameLogic::Update() {
  if (engine::Input::GetBackKeyUp()) BackKey();
}

void GameLogic::BackKey() {
  const std::string& scene = engine::SceneManager::ActiveSceneName();
  if (scene == s_StartScene) {
    engine::Application::Quit(0);
  } else if (scene == s_MenuScene) {
    OnBackToStart();
  } else if (scene == s_LoadingScene) {
    // nothing while a level loads
  } else {
    auto& d = kit::TweenEventDispatcher::Instance();
    // Reached for scenes not named above, which are treated as levels. Paused sends GAMECONTINUE
    // and InGame sends GAMEPAUSE; the status is only read here, so changing it is up to the
    // listeners. Init ignores the key.
    switch (GameValue::staus) {
      case GameStatu::Paused:
        d.Dispatch(static_cast<int>(Events::GAMECONTINUE));
        break;
      case GameStatu::InGame:
        d.Dispatch(static_cast<int>(Events::GAMEPAUSE));
        break;
      case GameStatu::Failed:
      case GameStatu::Completed:
        // There is no event payload here, hence the null. Unlike OnMainMenu, this path does not
        // raise isShowAdsFromSettlement.
        MenuReturn(nullptr);
        break;
      case GameStatu::Init:
        break;
    }
  }
}

}  // namespace game
