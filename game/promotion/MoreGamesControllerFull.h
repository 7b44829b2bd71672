#pragma once
// The maker's more-games page. It is loaded in the background from the start (the online page,
// or the copy shipped in the content folder, "local_www/index.html", without network or when
// the online page fails) and kept across scene loads; once a page has finished loading, the
// promotion buttons and the settings' more-games button show it. On the desktop the web view
// is the player's browser, and `screen` is the game's own backdrop saying so, with a close
// button.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/res/ComponentRegistry.h"
#include "sdk/webview/WebView.h"

namespace game {

class MoreGamesControllerFull : public engine::Component {
  NF_COMPONENT(MoreGamesControllerFull)
 public:
  static MoreGamesControllerFull* Instance;
  static constexpr const char* kLocalPage = "local_www/index.html";
  static constexpr float kShowDuration = 0.4f;

  sdk::WebView* webView = nullptr;
  std::string url;                         // the online page
  engine::Ref<engine::GameObject> screen;  // the backdrop shown with the page
  bool moreGameFinishLoaded = false;

  bool Loaded() const { return loaded; }
  void SetLoaded(bool value) { loaded = value; }

  void Read(engine::FieldReader& r) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Load();
  void LoadLocal();
  void Show();
  void Hide();
  void OnWebViewPageFinished(sdk::WebView* view, int statusCode, const std::string& address);
  void OnWebViewError(sdk::WebView* view, int errorCode, const std::string& message);

  // A page has finished loading this run: the buttons may show it.
  static bool PageReady();
  // Shows the page when it is ready; false (nothing shown) otherwise.
  static bool ShowIfReady();

 private:
  bool loaded = false;
  bool _loadingLocal = false;
  engine::Signal<int, std::string>::Id _finishedId = 0, _errorId = 0;
};

}  // namespace game
