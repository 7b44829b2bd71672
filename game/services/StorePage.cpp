/*
 * Open ties the helpers together: an id that fails IsAppId is logged and refused, so what Open
 * appends to the desktop address holds only ASCII letters, digits, '_', '-' and dots.
 */
#include "game/services/StorePage.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"

namespace game {

std::string StorePage::MarketAddress(std::string_view appId) {
  return "market://details?id=" + std::string(appId);
}

std::string StorePage::DesktopAddress(std::string_view appId) {
  return "appstream://" + std::string(appId);
}

bool StorePage::IsAppId(std::string_view appId) {
  if (appId.empty() || appId.size() > 255) return false;
  int parts = 1;
  // True at the start and after each dot, so an empty part fails wherever it stands: "a..b" stops
  // at the second dot, "a.b." at the final test.
  bool partEmpty = true;
  for (char c : appId) {
    if (c == '.') {
      if (partEmpty) return false;
      ++parts;
      partEmpty = true;
      continue;
    }
    const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '_' || c == '-';
    if (!word) return false;
    partEmpty = false;
  }
  return !partEmpty && parts >= 2;
}

bool StorePage::Open(std::string_view appId) {
  if (!IsAppId(appId)) {
    // The rejected text may be any length; the log gets at most 64 characters.
    engine::Log::Error("store page: '" + std::string(appId.substr(0, 64)) +
                       "' is not an app id; nothing opened");
    return false;
  }
  engine::Log::Info("store page: " + MarketAddress(appId));
  return engine::Application::OpenURL(DesktopAddress(appId));
}

}  // namespace game
