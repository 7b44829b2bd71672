#pragma once
// Where each window's template lives. The names are content file names, so they never change.
#include <string>
#include <string_view>

#include "game/frame/GameTypes.h"

namespace game {

class UIResourceDefines {
 public:
  UIResourceDefines() = delete;

  static constexpr std::string_view UIRelativePath = "UIInterface/";
  static constexpr std::string_view UIWindowPanelPath = "UIInterface/Common/UIWindowPanel";

  // Template file name of a window; "" for UnKnown or a value outside the enumeration.
  static std::string_view TemplateName(UIType type);
  // "UIInterface/" + the template name. UnKnown has none: an error line and "".
  static std::string GetUIPath(UIType type);
};

}  // namespace game
