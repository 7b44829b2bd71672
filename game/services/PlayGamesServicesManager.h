#pragma once
// Sign-in, the two leaderboards (total kills, total headshots) and the one cloud saved game
// that carries the player's record. Lives for the whole run from the splash scene on. Every
// operation but sign-in does nothing while the player is signed out.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"
#include "sdk/games/GamesPlatform.h"

namespace game {

class PlayGamesServicesManager : public engine::Component {
  NF_COMPONENT(PlayGamesServicesManager)
 public:
  // The one manager; null before it is created and after it is destroyed.
  static PlayGamesServicesManager* Instance();

  static constexpr const char* kSavedPlayerData = "SavedPlayerData";

  std::string killsLeaderboardId = "board_total_kills";
  std::string headshotsLeaderboardId = "board_total_headshots";

  void Read(engine::FieldReader& r) override;
  void Awake() override;
  void OnDestroy() override;

  // Sign-in; `completion` runs after a successful one. With `checkPlayGamesSupported`, an
  // unsupported platform or an unreachable service skips it silently.
  void Authenticate(std::function<void()> completion, bool checkPlayGamesSupported);
  bool Authenticated() const;
  bool Authenticating() const { return _authenticating; }
  bool IsPlayGamesSupported() const { return _isPlayGamesSupported; }
  void SignOut();

  void ReportTotalHighKill(int total);
  void ReportTotalHighHeadShot(int total);
  void ShowNativeLeaderboardUI();

  // Takes the account's name, then merges the saved game's record (the newer version wins; an
  // empty slot gets this device's copy). The slot keeps the name the platform gives it.
  void LoadFromCloud();
  // Uploads this device's record; the first success marks the device in "SavedPlayerData".
  // A save under way finishes even when the manager goes.
  void SaveToCloud();

  // Each stores the change, raises the record's version (not the head icon) and triggers
  // "On_OnSelfInfoChanged". UpdateDisplayName fits the name first (FitDisplayName).
  void SetSelfName(const std::string& name);
  void UpdateDisplayName(const std::string& name, bool unused = false);
  void ChangeHeadIconIndex(int index);

  const std::string& AutoSaveName() const { return _autoSaveName; }

 private:
  void OnSavedGameOpenedForLoad(sdk::GamesStatus status, const sdk::SavedGameMetadata& game);
  static void OnSavedGameRead(const std::vector<std::uint8_t>& bytes);
  static void OnSavedGameOpenedForSave(sdk::GamesStatus status, const sdk::SavedGameMetadata& game);

  std::string _autoSaveName = "Autosaved";
  bool _authenticating = false;
  bool _isPlayGamesSupported = false;
};

}  // namespace game
