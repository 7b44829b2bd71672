#pragma once
// The web view of the desktop build: the player's own browser shows the page. Loading checks
// the page in the background: a file address must name a readable regular file inside the
// game's content folder; an online address is answered by the online check, which by default
// fails (this build carries no web client), so the caller falls back to its local page. Show
// hands the loaded address to the desktop's opener; Hide only marks the view hidden, since the
// browser is the player's to close.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FrameHookSlot.h"
#include "sdk/webview/WebView.h"

namespace sdk {

class BrowserWebView : public WebView {
 public:
  // An online page's check: nothing means it loaded, else the failure's message.
  using OnlineCheck = std::function<std::optional<std::string>(const std::string& url)>;

  BrowserWebView();
  ~BrowserWebView() override;
  BrowserWebView(const BrowserWebView&) = delete;
  BrowserWebView& operator=(const BrowserWebView&) = delete;

  void SetBackButtonEnabled(bool enabled) override { _backButton = enabled; }
  void CleanCache() override { ++_cacheCleans; }
  void Load(const std::string& url) override;
  void Show(bool fade, WebViewEdge edge, float duration) override;
  void Hide(bool fade, WebViewEdge edge, float duration) override;
  bool Shown() const override { return _shown; }
  std::string StreamingAssetUrl(const std::string& relativePath) const override;
  WebViewEvents& Events() override { return _events; }

  // Where the shipped files live (the content folder unless a test moves it).
  void SetStreamingAssetsFolder(std::string folder) { _assets = std::move(folder); }
  const std::string& StreamingAssetsFolder() const { return _assets; }
  void SetOnlineCheck(OnlineCheck check) { _online = std::move(check); }

  // The address of the page last loaded without error; empty before.
  const std::string& LoadedUrl() const { return _loaded; }
  bool BackButtonEnabled() const { return _backButton; }
  int CacheCleans() const { return _cacheCleans; }
  int Opens() const { return _opens; }

  // Why a file address may not be shown, or nothing when it names a readable page of ours.
  std::optional<std::string> CheckLocalPage(const std::string& url) const;

 private:
  void Post(std::function<void()> fire);
  void Pump();

  struct Pending {
    long long frame;
    std::function<void()> fire;
  };

  WebViewEvents _events;
  engine::FrameHookSlot _hook;
  std::vector<Pending> _queue;
  std::string _assets;
  OnlineCheck _online;
  std::string _pending;  // address of the load under way
  std::string _loaded;
  bool _backButton = true;
  bool _shown = false;
  int _cacheCleans = 0;
  int _opens = 0;
};

}  // namespace sdk
