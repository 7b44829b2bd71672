#pragma once
// The catalogue of the maker's other games that the promotion panel, the rotating icon button
// and the loading screen draw on. A document applied to it is stored in the cache folder
// (DATA/Cache/JsonData/HighlyPromotionLocalJson.txt) and the catalogue is rebuilt from that file
// 0.2 s later, and again from the cached file when the next run wakes it. Icons come from the
// resource folder "HighlyPromotionIcon/", else from DATA/Cache/Texture/Highly/.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Resources.h"
#include "game/promotion/HighlyPromotionGameInfo.h"

namespace game {

class PromotionGameManager : public engine::Component {
  NF_COMPONENT(PromotionGameManager)
 public:
  static PromotionGameManager* instance;

  static constexpr const char* kIconFolder = "HighlyPromotionIcon/";
  static constexpr const char* kLocalJsonResource = "HighlyPromotionLocalJson";
  static constexpr float kRebuildDelay = 0.2f;

  std::string targetFilePath;  // the cached document
  int adsIconIndex = 0;

  void Awake() override;
  void OnDestroy() override;

  // Stores a checked document in the cache and rebuilds the catalogue from it 0.2 s later. A
  // document that fails the checks is refused with an error line; nothing changes.
  void ApplyJsonData(bool isHighlyPromotion, const std::string& text);
  // Reads the cached document (the built-in one when there is none or it fails the checks)
  // into the catalogue.
  void RebuildCatalogue();

  const std::vector<HighlyPromotionGameInfo>& HighlyPromotionGameInfoList() const {
    return _highlyPromotionGameList;
  }
  std::vector<HighlyPromotionGameInfo> GetMoreGameIconListWithOutSelf() const;
  // The next game for the icon button, in catalogue order, starting again after the last;
  // triggers "ON_Promotion_Ads_On" with whether there is one.
  std::optional<HighlyPromotionGameInfo> GetIconAdsMessageItem();
  bool IsHighlyPromotionDataDownLoad() const { return _isHighlyPromotionDataDownLoad; }

  // DATA/Cache, DATA/Cache/JsonData and DATA/Cache/Texture/Highly.
  static std::string CacheFolder();
  static std::string JsonFolder();
  static std::string TextureFolder();

 private:
  bool WriteCache(const std::string& text);
  std::optional<std::string> ReadCache();
  std::string LocalDocument();
  std::optional<std::string> IconFor(const std::string& textureName);

  std::vector<engine::ResourceItem> _highlyLocalTexture2d;
  std::vector<HighlyPromotionGameInfo> _highlyPromotionGameList;
  std::string _cachePath;
  std::string _highlyJsonTxtName = "HighlyPromotionLocalJson.txt";
  bool _isHighlyPromotionDataDownLoad = false;
};

}  // namespace game
