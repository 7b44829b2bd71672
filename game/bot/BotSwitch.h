#pragma once
// Whether the bot should be playing. The wish outlives scene loads: while it stands, the bot is
// put on the player of every level that starts. Callers need not know the shooter kit.
namespace game {

class BotSwitch {
 public:
  // Puts the bot on the player (true) or takes it off (false), now and as levels start.
  // True once done (kept for callers that report a refusal; the bot is part of every build).
  static bool SetWanted(bool on);
  static bool Wanted() { return _wanted; }
  // Forgets the wish and stops watching for new levels, as at start-up.
  static void Reset();

 private:
  static inline bool _wanted = false;
};

}  // namespace game
