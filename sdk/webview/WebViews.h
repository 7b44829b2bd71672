#pragma once
// Where the game finds its web view: the desktop's browser stand-in, unless a test installs
// another.
#include "sdk/webview/WebView.h"

namespace sdk {

class BrowserWebView;

class WebViews {
 public:
  WebViews() = delete;

  static WebView& Current();
  static void SetCurrent(WebView* view);  // nullptr: back to the stand-in
  static BrowserWebView& Browser();

  // A fresh stand-in: nothing loaded, no online answers.
  static void ResetForTests();
};

}  // namespace sdk
