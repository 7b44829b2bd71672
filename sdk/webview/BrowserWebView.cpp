/*
 * Shows pages by passing their address to the desktop's opener. Load judges the address at once,
 * through CheckLocalPage for a file or the online check for a web page, but leaves the verdict
 * with Post. Pump, run by the frame hook, delivers it in a later frame, and just then is _loaded
 * set and pageFinished or pageError raised. Show opens _loaded, so a caller waits for pageFinished
 * first.
 */
#include "sdk/webview/BrowserWebView.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include "BuildPaths.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace sdk {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFileScheme = "file://";
constexpr int kStatusOk = 200;
constexpr int kErrorBadUrl = -1;
constexpr int kErrorNotFound = -6;
constexpr int kErrorNoConnection = -2;

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// "%20" and the like back to bytes; a broken escape leaves the text as it was.
std::string UnescapeFilePath(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The bound asks for two characters after the '%': "%20" gives one space, while "%2" at the
    // end is copied as it stands.
    if (text[i] == '%' && i + 2 < text.size() &&
        std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Letters, digits and the few marks a path keeps; everything else as %XX.
std::string EscapeFilePath(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char ch : path) {
    // Unsigned, since a negative char shifted right would index before kHex. A space, 0x20,
    // becomes "%20"; byte 0xC3 becomes "%C3".
    const auto c = static_cast<unsigned char>(ch);
    const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
    if (kept) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

}  // namespace

BrowserWebView::BrowserWebView() : _hook([this] { Pump(); }), _assets(NF_CONTENT_DIR) {}

BrowserWebView::~BrowserWebView() { _hook.Remove(); }

std::string BrowserWebView::StreamingAssetUrl(const std::string& relativePath) const {
  return std::string(kFileScheme) + EscapeFilePath((fs::path(_assets) / relativePath).string());
}

std::optional<std::string> BrowserWebView::CheckLocalPage(const std::string& url) const {
  if (!StartsWith(url, kFileScheme)) return "not a file address";
  const std::string path = UnescapeFilePath(std::string_view(url).substr(kFileScheme.size()));
  if (path.empty() || path.front() != '/' || path.find('\0') != std::string::npos)
    return "not an absolute file path";
  std::error_code ec;
  // Links and ".." are resolved first, so the comparison below sees where the file really lies.
  const fs::path file = fs::weakly_canonical(path, ec);
  const fs::path root = fs::weakly_canonical(_assets, ec);
  if (ec) return "the content folder cannot be found";
  // Only the game's own shipped pages: the file must lie inside the content folder.
  const auto rel = file.lexically_relative(root);
  // With root /g/c, /g/c/a.html gives "a.html" and passes, while /g/x gives "../x" and fails. The
  // folder itself gives "." and is stopped by the regular-file test.
  if (rel.empty() || *rel.begin() == ".." || rel.is_absolute())
    return "outside the game's content folder";
  if (!fs::is_regular_file(file, ec)) return "no such page";
  if (!std::ifstream(file, std::ios::binary)) return "the page cannot be read";
  return std::nullopt;
}

void BrowserWebView::Load(const std::string& url) {
  _pending = url;
  if (StartsWith(url, kFileScheme)) {
    const std::optional<std::string> why = CheckLocalPage(url);
    Post([this, url, why] {
      if (why) {
        _events.pageError.Invoke(kErrorNotFound, *why + ": " + engine::ClipForLog(url, 200));
        return;
      }
      _loaded = url;
      _events.pageFinished.Invoke(kStatusOk, url);
    });
    return;
  }
  if (!StartsWith(url, "http://") && !StartsWith(url, "https://")) {
    Post([this, url] {
      _events.pageError.Invoke(kErrorBadUrl, "not a web address: " + engine::ClipForLog(url, 200));
    });
    return;
  }
  std::optional<std::string> failure =
      _online ? _online(url) : std::optional<std::string>("this build carries no web client");
  Post([this, url, failure] {
    if (failure) {
      _events.pageError.Invoke(kErrorNoConnection, *failure);
      return;
    }
    _loaded = url;
    _events.pageFinished.Invoke(kStatusOk, url);
  });
}

void BrowserWebView::Show(bool, WebViewEdge, float) {
  // A failed load leaves _loaded alone, so this opens the last page that did load.
  if (_loaded.empty()) {
    engine::Log::Warning("web view: nothing loaded to show");
    return;
  }
  _shown = true;
  ++_opens;
  if (!engine::Application::OpenURL(_loaded))
    engine::Log::Warning("web view: the browser did not open " + engine::ClipForLog(_loaded, 200));
}

void BrowserWebView::Hide(bool, WebViewEdge, float) { _shown = false; }

void BrowserWebView::Post(std::function<void()> fire) {
  _hook.Ensure();
  _queue.push_back({engine::Time::frameCount(), std::move(fire)});
}

void BrowserWebView::Pump() {
  const auto frame = engine::Time::frameCount();
  std::vector<Pending> due;
  for (auto it = _queue.begin(); it != _queue.end();) {
    // Strictly earlier: an entry posted in frame 10 waits for frame 11, even if Pump runs again in
    // frame 10.
    if (it->frame < frame) {
      due.push_back(std::move(*it));
      it = _queue.erase(it);
    } else {
      ++it;
    }
  }
  // Fired from a separate list because a listener may call Load, whose Post adds to _queue and
  // could invalidate a walk over it.
  for (auto& p : due) p.fire();
}

}  // namespace sdk
