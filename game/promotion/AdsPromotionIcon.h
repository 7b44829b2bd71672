#pragma once
// The small promotion button of the map screen: the icon and name of one of the maker's games,
// with an "AD" badge, changing to the next game of the catalogue every 5 seconds. A click shows
// the more-games page when it has loaded, else the shown game's store page.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "game/promotion/HighlyPromotionGameInfo.h"
#include "kit/tween/TweenHandle.h"

namespace game {

class AdsPromotionIcon : public engine::Component {
  NF_COMPONENT(AdsPromotionIcon)
 public:
  static constexpr float kAttentionFrom = 0.3f;
  static constexpr float kAttentionTime = 0.4f;

  static std::vector<std::string> RequiredChildren() {
    return {"Image_Icon", "Image_Ads", "Text_GameName"};
  }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnClickIconBtn();
  const std::optional<HighlyPromotionGameInfo>& ShownGame() const { return _adsMessageItem; }

 private:
  void NextGame();
  void ShowGame(const HighlyPromotionGameInfo& game);
  void OnHighlyRecommentedDataDownload();

  engine::Ref<engine::Image> _iconImage;
  engine::Ref<engine::Image> _image_Ads;
  engine::Ref<engine::Text> _gameName;
  engine::Ref<engine::Button> _iconBtn;
  std::optional<HighlyPromotionGameInfo> _adsMessageItem;
  float _updateSpakeTime = 5.0f;
  double _nextUpdateTime = 0.0;
  bool _isStartTiming = false;
  kit::TweenHandle _tween;
};

}  // namespace game
