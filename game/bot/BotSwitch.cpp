/*
 * Stores the wish before looking for the hook, so Wanted() reports it even when nothing can
 * attach.
 */
#include "game/bot/BotSwitch.h"

#include "engine/core/Log.h"

namespace game {

bool BotSwitch::SetWanted(bool on) {
  _wanted = on;
  if (!apply) {
    if (on) engine::Log::Error("autoplay: the bot is not part of this build");
    return !on;
  }
  engine::Log::Info(on ? "autoplay: on" : "autoplay: off");
  apply(on);
  return true;
}

}  // namespace game
