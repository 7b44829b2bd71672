#pragma once
// Where the game finds its ad SDK: the local stand-in, unless a test installs another.
#include <optional>
#include <string_view>

#include "sdk/ads/AdMediation.h"

namespace sdk {

enum class AdFill { Random, Always, Never };

class LocalAdMediation;

class Ads {
 public:
  Ads() = delete;

  static AdMediation& Current();
  static void SetCurrent(AdMediation* mediation);  // nullptr: back to the stand-in
  static LocalAdMediation& Local();

  // How often the stand-in has an ad to give (--ads always|never|random).
  static void SetFill(AdFill fill);
  static AdFill Fill();
  // "always", "never", "random"; anything else is nullopt.
  static std::optional<AdFill> ParseFill(std::string_view name);
  // Parses and sets; an unknown name logs a warning and keeps random fill.
  static void SetFillByName(std::string_view name);

  // A video or the offerwall covers the screen, or the events of its closing are still
  // on their way.
  static bool OverlayUp();

  // A fresh stand-in with random fill and nothing loaded.
  static void ResetForTests();
};

}  // namespace sdk
