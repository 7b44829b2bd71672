/*
 * Keeps one controller alive across scenes, which loads a web page ahead of time and shows it on
 * request. Awake claims Instance and subscribes to the web view's events, Start begins the load,
 * and the event handlers set the flags that Show and PageReady consult. An error on the online
 * page leads to LoadLocal.
 */
#include "game/promotion/MoreGamesControllerFull.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/FieldReader.h"
#include "engine/ui/Graphic.h"
#include "game/ui/EventTriggerListener.h"
#include "game/ui/GameUtility.h"
#include "sdk/webview/WebViews.h"

namespace game {

MoreGamesControllerFull* MoreGamesControllerFull::Instance = nullptr;

void MoreGamesControllerFull::Read(engine::FieldReader& r) {
  r.Get("url", url);
  r.Ref("screen", screen, true);
}

void MoreGamesControllerFull::Awake() {
  // A duplicate leaves before it subscribes, so its webView stays null and its OnDestroy neither
  // removes handlers nor clears the first controller's Instance.
  if (Instance && Instance != this) {
    engine::Destroy(gameObject());
    return;
  }
  Instance = this;
  engine::DontDestroyOnLoad(gameObject());
  webView = &sdk::WebViews::Current();
  // The handlers capture this, so their ids are kept and OnDestroy removes them before the object
  // is gone.
  _finishedId = webView->Events().pageFinished.Add([this](int status, const std::string& address) {
    OnWebViewPageFinished(webView, status, address);
  });
  _errorId = webView->Events().pageError.Add(
      [this](int code, const std::string& message) { OnWebViewError(webView, code, message); });
  webView->SetBackButtonEnabled(false);
  if (auto* backdrop = screen.get()) {
    backdrop->SetActive(false);
    if (auto* close = GameUtility::FindDeepChild<engine::Button>(backdrop, "Button_Close"))
      EventTriggerListener::OnClickAddListener(close, [this] { Hide(); });
  }
}

void MoreGamesControllerFull::Start() {
  if (Instance == this) Load();
}

void MoreGamesControllerFull::OnDestroy() {
  if (webView) {
    webView->Events().pageFinished.Remove(_finishedId);
    webView->Events().pageError.Remove(_errorId);
  }
  if (Instance == this) Instance = nullptr;
}

void MoreGamesControllerFull::Load() {
  if (loaded || !webView) return;
  if (engine::Application::InternetReachability() == engine::NetworkReachability::NotReachable ||
      url.empty()) {
    LoadLocal();
    return;
  }
  _loadingLocal = false;
  webView->CleanCache();
  webView->Load(url);
}

void MoreGamesControllerFull::LoadLocal() {
  if (!webView) return;
  // Set before the load starts, so an error reported from inside Load already counts as a local
  // failure and does not call LoadLocal again.
  _loadingLocal = true;
  webView->Load(webView->StreamingAssetUrl(kLocalPage));
}

void MoreGamesControllerFull::Show() {
  // Without a loaded page this call only starts a load; the page appears on a later call, after
  // the load has finished.
  if (!loaded) {
    Load();
    return;
  }
  if (auto* backdrop = screen.get()) backdrop->SetActive(true);
  if (webView) webView->Show(false, sdk::WebViewEdge::None, kShowDuration);
}

void MoreGamesControllerFull::Hide() {
  if (auto* backdrop = screen.get()) backdrop->SetActive(false);
  if (webView) webView->Hide(false, sdk::WebViewEdge::None, kShowDuration);
}

void MoreGamesControllerFull::OnWebViewPageFinished(sdk::WebView*, int,
                                                    const std::string& address) {
  engine::Log::Error("WebViewLoadFinish" + engine::ClipForLog(address, 200));
  // An error clears loaded, which allows Load to run again, but leaves moreGameFinishLoaded set.
  loaded = true;
  moreGameFinishLoaded = true;
}

void MoreGamesControllerFull::OnWebViewError(sdk::WebView*, int, const std::string& message) {
  engine::Log::Error("Loaded failed ,message:" + engine::ClipForLog(message, 200));
  loaded = false;
  // The shipped page failing too would only fail again: the next Show tries once more.
  if (_loadingLocal) return;
  LoadLocal();
}

bool MoreGamesControllerFull::PageReady() { return Instance && Instance->moreGameFinishLoaded; }

bool MoreGamesControllerFull::ShowIfReady() {
  if (!PageReady()) return false;
  Instance->Show();
  return true;
}

}  // namespace game
