#pragma once
// The received-reward window as the services that grant rewards see it. The window itself
// (ReceiveRewardPlane, with the daily reward) installs itself here when the menu makes it; until
// then, and outside the menu, the default shows nothing. The caller pushes the window
// (RecieveRewardPlane) on the pop-up stack before it asks for the content.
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
