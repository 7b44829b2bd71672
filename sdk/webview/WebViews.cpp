#include "sdk/webview/WebViews.h"

#include <memory>

#include "engine/core/World.h"
#include "sdk/webview/BrowserWebView.h"

namespace sdk {
namespace {

WebView* g_currentView = nullptr;

std::unique_ptr<BrowserWebView>& BrowserSlot() {
  // Made after the world it hooks into, so it is torn down before it.
  static std::unique_ptr<BrowserWebView> browser = [] {
    engine::World::Instance();
    return std::make_unique<BrowserWebView>();
  }();
  return browser;
}

}  // namespace

WebView& WebViews::Current() { return g_currentView ? *g_currentView : Browser(); }

void WebViews::SetCurrent(WebView* view) { g_currentView = view; }

BrowserWebView& WebViews::Browser() { return *BrowserSlot(); }

void WebViews::ResetForTests() {
  g_currentView = nullptr;
  BrowserSlot() = std::make_unique<BrowserWebView>();
}

}  // namespace sdk
