#pragma once
// The stand-in's on-screen parts, each a canvas of its own above every game canvas and kept
// across scene loads: the banner strip, the video overlay and the offerwall.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "sdk/ads/AdMediation.h"

namespace sdk {

class AdViews {
 public:
  AdViews() = delete;

  static constexpr int kBannerOrder = 30000;
  static constexpr int kOfferwallOrder = 31000;
  static constexpr int kVideoOrder = 32000;
  static constexpr const char* kBannerName = "AdBanner";
  static constexpr const char* kVideoName = "AdOverlay";
  static constexpr const char* kOfferwallName = "AdOfferwall";

  static engine::GameObject* MakeBanner(const std::string& size, BannerPosition position);

  struct VideoView {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Text> countdown;
  };
  static VideoView MakeVideo(float seconds, std::function<void()> onClose);
  static void SetCountdown(const VideoView& view, float secondsLeft);

  struct OfferLine {
    std::string title;
    int credits;
    bool done;
  };
  static engine::GameObject* MakeOfferwall(const std::vector<OfferLine>& offers,
                                           std::function<void(std::size_t)> onOffer,
                                           std::function<void()> onClose);
  // Marks offer `index` of an open wall as done.
  static void MarkOfferDone(engine::GameObject* wall, std::size_t index);
};

}  // namespace sdk
