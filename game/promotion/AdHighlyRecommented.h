#pragma once
// The recommended-game panel of the map screen: one of the maker's games, chosen by weight, with
// its picture, name, a download button and a close button; its frame pulses while it is up. It
// shows once every `showInterval` finished missions, and at start when the document asks.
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

class AdHighlyRecommented : public engine::Component {
  NF_COMPONENT(AdHighlyRecommented)
 public:
  static constexpr float kPulseScale = 0.97f;
  static constexpr float kPulseTime = 0.5f;

  static std::vector<std::string> RequiredChildren() {
    return {"Plane", "Image_Game", "Button_Download", "Button_Close", "Text_GameName"};
  }

  void Awake() override;
  void OnDisable() override;

  void CheckIsShowAdHighlyRecommented(bool force);
  void ShowAdHighlyRecommented();
  void HideAdHighlyRecommented();
  void OnClickOpenBtn();

  // The weighted choice: index into `list`, -1 when no game has a weight above 0.
  static int ChooseWeighted(const std::vector<HighlyPromotionGameInfo>& list);

  const std::optional<HighlyPromotionGameInfo>& ShownGame() const { return _shownGame; }
  bool IsShown() const;

 private:
  engine::Ref<engine::GameObject> _animLayer;
  engine::Ref<engine::Image> _gameImage;
  engine::Ref<engine::Text> _gameName;
  engine::Ref<engine::Button> _downloadBtn, _closeBtn, _imageBtn;
  kit::TweenHandle _pulse;
  std::optional<HighlyPromotionGameInfo> _shownGame;
};

}  // namespace game
