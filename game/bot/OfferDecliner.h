#pragma once
// While the bot plays, a weapon offer that freezes the level is turned down with its close
// button, as a player who skips the video would; otherwise the level would stay frozen.
namespace game {

class OfferDecliner {
 public:
  static void Install();
};

}  // namespace game
