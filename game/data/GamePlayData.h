#pragma once
// The player's progress as one text for the cloud saved game, and the merge of such a text
// back into the archive. "SavedDataVersion" decides which side is newer.
#include <string>
#include <string_view>

namespace game {

class GamePlayData {
 public:
  GamePlayData() = delete;

  // The record's member names.
  static constexpr const char* savedDataVersion = "SavedDataVersion";
  static constexpr const char* weapon = "Weapon";
  static constexpr const char* money = "PlayerMoney";
  static constexpr const char* mapLevel = "PlayerMapLevel";
  static constexpr const char* mapIsLocked = "MapIsUnlocked";
  static constexpr const char* headshotNum = "HeadshotNum";
  static constexpr const char* killNum = "KillNum";
  static constexpr const char* headIndex = "HeadIndex";
  static constexpr const char* disPlayName = "DisplayName";
  static constexpr const char* grenadeNum = "Grenade";
  static constexpr const char* healthNum = "Health";

  // Marks the archive as changed: raises "SavedDataVersion" by one.
  static void AddLocalDataVersion();
  // The record to upload; raises the local version by one first.
  static std::string GetUploadString();
  // Merges a downloaded record (empty: the cloud has none yet, so upload).
  static void DealCloudData(std::string_view text);
};

}  // namespace game
