#pragma once
// The local games service's own leaderboard screen: a full-screen canvas above the game's,
// kept across scene loads, with up to two boards side by side (rank, name, value; the
// signed-in player's rows stand out) and a close button.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace sdk {

class GamesOverlay {
 public:
  GamesOverlay() = delete;

  static constexpr const char* kName = "GamesOverlay";
  static constexpr int kOrder = 30500;  // above the banner, below the ad overlays
  static constexpr int kBoards = 2;

  struct Row {
    int rank = 0;
    std::string name;
    std::int64_t value = 0;
    bool self = false;
  };
  struct Board {
    std::string id;
    std::vector<Row> rows;
  };

  // The screen with its boards still loading.
  static engine::GameObject* Make(std::function<void()> onClose);
  // Fills "Board_1" and "Board_2" in order; a board left without data says so.
  static void ShowBoards(engine::GameObject* overlay, const std::vector<Board>& boards);
  // The boards could not be loaded.
  static void ShowFailure(engine::GameObject* overlay, const std::string& text);
};

}  // namespace sdk
