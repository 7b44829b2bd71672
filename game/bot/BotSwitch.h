#pragma once
// Whether the bot should be playing. The wish outlives scene loads: while it stands, the bot is
// put on the player of every level that starts. The bot itself installs the hook that does the
// attaching, so callers need not know the shooter kit.
#include <functional>

namespace game {

class BotSwitch {
 public:
  // Installed by RegisterBotComponents: puts the bot on the player (true) or takes it off
  // (false), now and as levels start. Empty when the bot is not part of the build.
  static inline std::function<void(bool)> apply;

  // False when the bot is wanted but not part of this build (logged).
  static bool SetWanted(bool on);
  static bool Wanted() { return _wanted; }

 private:
  static inline bool _wanted = false;
};

}  // namespace game
