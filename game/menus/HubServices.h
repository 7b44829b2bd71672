#pragma once
// What the menu hub needs from services that come later (games services, rate-us prompt,
// recommended-game panel). Each service sets its hooks when it starts; an unset hook means the
// service is not there, and the hub skips the step that needs it.
#include <functional>

namespace game {

struct HubServices {
  // Games services: signed in, supported on this platform, and sign-in with a completion
  // action and the support check flag.
  static inline std::function<bool()> authenticated;
  static inline std::function<bool()> playGamesSupported;
  static inline std::function<void(std::function<void()> completion, bool checkSupported)>
      authenticate;
  // Loads the cloud record after a sign-in.
  static inline std::function<void()> loadFromCloud;
  // Selects the headshot board of the leaderboard window once it is pushed.
  static inline std::function<void()> showHeadShotBoard;
  // Calls OnPlaneEnable on the profile window once it is pushed.
  static inline std::function<void()> profileEnabled;
  // Rate-us prompt (true: asked by the player).
  static inline std::function<void(bool)> showRateUs;
  // Recommended-game panel: data downloaded and at least one highlighted game, and the
  // panel's own decision to show (true: the start recommendation).
  static inline std::function<bool()> highlyRecommendedReady;
  static inline std::function<void(bool)> checkIsShowAdHighlyRecommented;

  static void Reset() {
    authenticated = nullptr;
    playGamesSupported = nullptr;
    authenticate = nullptr;
    loadFromCloud = nullptr;
    showHeadShotBoard = nullptr;
    profileEnabled = nullptr;
    showRateUs = nullptr;
    highlyRecommendedReady = nullptr;
    checkIsShowAdHighlyRecommented = nullptr;
  }
};

}  // namespace game
