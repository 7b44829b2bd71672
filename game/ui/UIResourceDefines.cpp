/*
 * Maps a window type to the resource path its template is loaded from: a switch gives the file
 * name and the path builder puts the shared folder in front of it. An empty name is the one signal
 * for a type without a template, and it becomes an empty path that callers can test.
 */
#include "game/ui/UIResourceDefines.h"

#include "engine/core/Log.h"

namespace game {

std::string_view UIResourceDefines::TemplateName(UIType type) {
  // There is no default label, so a compiler that warns about unhandled enumerators can point at a
  // window type left out here.
  switch (type) {
    case UIType::StartGame:
      return "StartGame";
    case UIType::GameMenu:
      return "GameMenu";
    case UIType::Loading:
      return "Loading";
    case UIType::MapChoosePlane:
      return "MapChoosePlane";
    case UIType::ShopPlane:
      return "ShopPlane";
    case UIType::Setting:
      return "Setting";
    case UIType::MoreGame:
      return "MoreGame";
    case UIType::LeaderBoard:
      return "LeaderBoard";
    case UIType::SelfProfile:
      return "SelfProfile";
    // These two templates kept their older names when the windows were renamed.
    case UIType::SignPlane:
      return "DailyBonus";
    case UIType::RecieveRewardPlane:
      return "RecieveReward";
    case UIType::LuckDrawPlane:
      return "LuckDrawPlane";
    case UIType::UnKnown:
      break;
  }
  return {};
}

std::string UIResourceDefines::GetUIPath(UIType type) {
  const std::string_view name = TemplateName(type);
  if (name.empty()) {
    engine::Log::Error("no window template for UIType " + std::to_string(static_cast<int>(type)));
    return {};
  }
  return std::string(UIRelativePath) + std::string(name);
}

}  // namespace game
