#pragma once
// One leaderboard entry as the leaderboard window shows it. A fresh one reads as an unranked
// guest with no picture.
#include <string>

namespace game {

struct PlayFabPlayerInfo {
  int _rank = -1;
  int _maxRankItemCount = 0;
  std::string playFabId;
  std::string countryCode = "CN";
  std::string displayName = "Guest";
  std::string textureUrl;
  std::string playerHeadSprite;  // picture resource path; empty: none
  int displayHeadIndex = -1;
};

}  // namespace game
