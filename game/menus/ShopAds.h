#pragma once
// Rewarded videos as the shop's panels see them: the ad manager's, unless a test stands in for
// it. Without either, no video is ever loaded and a request answers "not watched" at once.
#include <functional>

namespace game {

class ShopAds {
 public:
  using LoadedHook = bool (*)();
  using ShowHook = void (*)(std::function<void(bool)> done);

  // Kept as slots: only tests set them, plain function pointers capture nothing, and the reset
  // of all static state clears them.
  static inline LoadedHook rewardedVideoLoaded = nullptr;
  static inline ShowHook showRewardVedio = nullptr;

  static bool RewardedVideoLoaded();
  // `done` gets true when the reward was earned, false when nothing could be shown.
  static void ShowRewardVedio(std::function<void(bool)> done);
};

}  // namespace game
