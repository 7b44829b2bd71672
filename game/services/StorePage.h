#pragma once
// Store pages. The game names a page the way the phone stores do ("market://details?id=" and the
// app's id), but a desktop has no handler for that address: the page opens in the desktop's
// software centre as "appstream://" and the id, and the store address goes to the log.
#include <string>
#include <string_view>

namespace game {

class StorePage {
 public:
  StorePage() = delete;

  // "market://details?id=" + appId.
  static std::string MarketAddress(std::string_view appId);
  // "appstream://" + appId.
  static std::string DesktopAddress(std::string_view appId);
  // A reverse-DNS id: two or more dot-separated parts of letters, digits, '_' and '-'.
  static bool IsAppId(std::string_view appId);
  // Logs the store address and opens the desktop's page; false (with an error line) for an id that
  // is not one, or when the desktop refused to open it.
  static bool Open(std::string_view appId);
};

}  // namespace game
