#pragma once
// One game of the promotion catalogue.
#include <string>

namespace game {

struct HighlyPromotionGameInfo {
  // The icon as an image's picture: a resource path ("HighlyPromotionIcon/SkyConvoy") or a
  // cached file in the data folder ("data:Cache/Texture/Highly/SkyConvoy.png").
  std::string highlyGameIconTexture;
  std::string gameName;
  std::string highlyGamePackageId;
  std::string textureName;  // the document's picture file name
  int showWeight = 0;
};

}  // namespace game
