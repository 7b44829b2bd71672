#pragma once
// What the walker asks of a ladder when the player reaches one of its end triggers ("po2").
// The game's ladder component implements it; the walker finds it on the trigger's parent.

namespace kit {

class LadderHandler {
 public:
  virtual ~LadderHandler() = default;
  // Puts the player onto the ladder from its top (lowered a little).
  virtual void SetPlayerPo() = 0;
  // Turns the player as the ladder's top exit says.
  virtual void setPlayer() = 0;
};

}  // namespace kit
