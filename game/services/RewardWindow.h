#pragma once
// The received-reward window as the code that grants rewards sees it. The window itself comes
// with the daily reward and installs itself here; until then the default shows nothing. The
// caller pushes the window (RecieveRewardPlane) before it asks for the content.
#include <string>

#include "game/frame/GameTypes.h"

namespace game {

class RewardWindow {
 public:
  virtual ~RewardWindow() = default;

  // After the window was pushed: fills it with the gift (coins, grenades, medical kits or the gun
  // `name`) and its amount, and animates it in.
  virtual void ShowRecievedPlane(SignInGiftType /*type*/, int /*amount*/,
                                 const std::string& /*name*/) {}

  // The installed window, or the default above.
  static RewardWindow& Get();
  // Installs the window (not owned); null puts the default back.
  static void Set(RewardWindow* window);
};

}  // namespace game
