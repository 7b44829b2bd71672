#pragma once
// What the game may ask of a web view: load an address in the background, show and hide the
// loaded page, and the two answers of a load. Answers come on the main thread, in a later frame
// than the load that caused them.
#include <string>

#include "engine/core/Signal.h"

namespace sdk {

// The edge a shown view slides in from; None shows it in place.
enum class WebViewEdge { None, Top, Bottom, Left, Right };

struct WebViewEvents {
  engine::Signal<int, std::string> pageFinished;  // status code, address
  engine::Signal<int, std::string> pageError;     // error code, message
};

class WebView {
 public:
  virtual ~WebView() = default;

  virtual void SetBackButtonEnabled(bool enabled) = 0;
  virtual void CleanCache() = 0;
  // Starts loading; the answer is pageFinished or pageError.
  virtual void Load(const std::string& url) = 0;
  virtual void Show(bool fade, WebViewEdge edge, float duration) = 0;
  virtual void Hide(bool fade, WebViewEdge edge, float duration) = 0;
  virtual bool Shown() const = 0;
  // The address of a file shipped with the game ("local_www/index.html").
  virtual std::string StreamingAssetUrl(const std::string& relativePath) const = 0;

  virtual WebViewEvents& Events() = 0;
};

}  // namespace sdk
