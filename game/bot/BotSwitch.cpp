/*
 * Records the wish in one static flag, then has AutoPlayer carry it out.
 */
#include "game/bot/BotSwitch.h"

#include "engine/core/Log.h"
#include "game/bot/AutoPlayer.h"

namespace game {

bool BotSwitch::SetWanted(bool on) {
  _wanted = on;
  engine::Log::Info(on ? "autoplay: on" : "autoplay: off");
  AutoPlayer::Apply(on);
  return true;
}

// Unlike SetWanted(false), this neither logs nor calls Apply.
void BotSwitch::Reset() {
  _wanted = false;
  AutoPlayer::StopWatching();
}

}  // namespace game
