#pragma once
// Bookkeeping around the player's saved data.

namespace game {

class GamePlayData {
 public:
  GamePlayData() = delete;

  // Marks the archive as changed: raises "SavedDataVersion" by one.
  static void AddLocalDataVersion();
};

}  // namespace game
