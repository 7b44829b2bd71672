/*
 * Signs the player in to the games platform, reports two leaderboard totals and exchanges the
 * GamePlayData record with a saved game. Loading and saving both open the slot named by
 * _autoSaveName and go on in callbacks: a load passes the bytes as text to
 * GamePlayData::DealCloudData for merging, a save commits GamePlayData::GetUploadString. Scores,
 * leaderboards, loads and saves do nothing until the player is signed in. Awake has to run first,
 * as it sets the slot name and the support flag that Authenticate reads. Profile changes are
 * stored in ArchiveData and then announced as OnSelfInfoChanged.
 */
#include "game/services/PlayGamesServicesManager.h"

#include <ctime>
#include <exception>
#include <iomanip>
#include <locale>
#include <sstream>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/prefs/Preferences.h"
#include "engine/res/FieldReader.h"
#include "game/data/ArchiveData.h"
#include "game/data/GamePlayData.h"
#include "game/frame/EventDispatcher.h"
#include "game/frame/EventStringEnum.h"
#include "game/services/DisplayName.h"
#include "sdk/games/Games.h"

namespace game {
namespace {

engine::Ref<PlayGamesServicesManager> g_gamesManager;

sdk::GamesPlatform& Platform() { return sdk::Games::Current(); }

const char* GamesTrueFalse(bool value) { return value ? "True" : "False"; }

// Called after the new name or head icon is stored, so listeners that read ArchiveData find the
// new value.
void RaiseSelfInfoChanged() {
  try {
    EventDispatcher::GetInstance().GetEventManagerInstance().TriggerEvent(
        EventStringEnum::OnSelfInfoChanged);
  } catch (const std::exception& e) {
    // The change is stored already; a faulty listener must not undo the caller's flow.
    engine::Log::Error(std::string("games services: profile listener failed: ") + e.what());
  }
}

// The local date and time as the device's own locale writes them.
std::string LocalDateTimeText() {
  // The stream's locale decides how %c is written, and std::locale("") selects the one set in the
  // environment. When that throws, the stream simply keeps the locale it had.
  const std::tm local = engine::WallClock::LocalNow();
  std::ostringstream out;
  try {
    out.imbue(std::locale(""));
  } catch (const std::exception&) {
    // An unknown locale in the environment: the classic form is still a date and a time.
  }
  out << std::put_time(&local, "%c");
  return out.str();
}

// Copies the bytes as they are, without conversion; OnSavedGameRead rebuilds the string the same
// way, so a record comes back byte for byte.
std::vector<std::uint8_t> Utf8Bytes(const std::string& text) {
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

}  // namespace

PlayGamesServicesManager* PlayGamesServicesManager::Instance() { return g_gamesManager.get(); }

void PlayGamesServicesManager::Read(engine::FieldReader& r) {
  r.Get("killsLeaderboardId", killsLeaderboardId);
  r.Get("headshotsLeaderboardId", headshotsLeaderboardId);
}

void PlayGamesServicesManager::Awake() {
  if (auto* other = g_gamesManager.get(); other && other != this) {
    // A second splash run would make another; the first one holds the sign-in.
    engine::Log::Warning("a second PlayGamesServicesManager was removed");
    engine::Destroy(gameObject());
    return;
  }
  g_gamesManager = engine::Ref<PlayGamesServicesManager>(this);
  engine::DontDestroyOnLoad(gameObject());
  _autoSaveName = "Autosaved";
  // Asked once and kept; Authenticate relies on this stored answer, while it checks reachability
  // anew on each call.
  _isPlayGamesSupported = Platform().IsSupported();
  engine::Log::Warning(std::string("google support is") + GamesTrueFalse(_isPlayGamesSupported));
}

void PlayGamesServicesManager::OnDestroy() {
  // A duplicate being destroyed must not clear the reference to the manager that stays.
  if (g_gamesManager.get() == this) g_gamesManager.reset();
}

void PlayGamesServicesManager::Authenticate(std::function<void()> completion,
                                            bool checkPlayGamesSupported) {
  auto& platform = Platform();
  // Returns without a log line and without running `completion`. With checkPlayGamesSupported
  // false, the sign-in is tried whatever the support flag says.
  if (checkPlayGamesSupported && (!_isPlayGamesSupported || !platform.IsReachable())) return;
  // _authenticating covers the time between the request and its answer, when IsAuthenticated() may
  // still be false. The `completion` of an ignored call is dropped, not queued behind the running
  // one.
  if (platform.IsAuthenticated() || _authenticating) {
    engine::Log::Warning("Ignoring repeated call to Authenticate().");
    return;
  }
  platform.SetDebugLogEnabled(false);
  sdk::ClientConfiguration config;
  // LoadFromCloud and SaveToCloud need saved games enabled, and the setting has to be in the
  // configuration given to Initialize before Activate.
  config.enableSavedGames = true;
  platform.Initialize(config);
  platform.Activate();
  platform.SetDefaultLeaderboardForUI(killsLeaderboardId);
  platform.SetDefaultLeaderboardForUI(headshotsLeaderboardId);

  // Set before the request, so an answer delivered from inside the call clears it for good.
  _authenticating = true;
  // The answer may come after this component is destroyed, so the callback holds a Ref and checks
  // it instead of capturing this.
  engine::Ref<PlayGamesServicesManager> self(this);
  platform.Authenticate(
      [self, completion = std::move(completion)](bool success, const std::string& /*message*/) {
        if (auto* manager = self.get()) manager->_authenticating = false;
        // The busy flag is already cleared, so after a failure Authenticate can be called again.
        if (!success) {
          engine::Log::Warning("Failed to sign in with Google Play Games.");
          return;
        }
        // Runs after a successful sign-in even if the manager is gone by then, so whatever it
        // captures must stay valid on its own.
        if (completion) completion();
      });
}

bool PlayGamesServicesManager::Authenticated() const { return Platform().IsAuthenticated(); }

void PlayGamesServicesManager::SignOut() {
  if (Authenticated()) Platform().SignOut();
}

void PlayGamesServicesManager::ReportTotalHighKill(int total) {
  if (!Authenticated()) return;
  // The callback only logs and captures nothing, so it may arrive after the manager is gone.
  Platform().ReportScore(total, killsLeaderboardId, [](bool success) {
    engine::Log::Info(std::string("OnReportKillsFinished : ") + GamesTrueFalse(success));
  });
}

void PlayGamesServicesManager::ReportTotalHighHeadShot(int total) {
  if (!Authenticated()) return;
  Platform().ReportScore(total, headshotsLeaderboardId, [](bool success) {
    engine::Log::Info(std::string("OnReportHeadShotsFinished : ") + GamesTrueFalse(success));
  });
}

void PlayGamesServicesManager::ShowNativeLeaderboardUI() {
  if (Authenticated()) Platform().ShowLeaderboardUI();
}

void PlayGamesServicesManager::LoadFromCloud() {
  if (!Authenticated()) return;
  auto& platform = Platform();
  // The platform's name replaces the local one before the slot is opened. A changed name therefore
  // raises the local data version before DealCloudData merges.
  SetSelfName(platform.LocalUserName());
  engine::Log::Info("Loading game progress from the cloud...");
  engine::Ref<PlayGamesServicesManager> self(this);
  platform.OpenWithAutomaticConflictResolution(
      _autoSaveName, sdk::DataSource::ReadCacheOrNetwork,
      sdk::ConflictResolutionStrategy::UseMostRecentlySaved,
      [self](sdk::GamesStatus status, const sdk::SavedGameMetadata& game) {
        if (auto* manager = self.get()) manager->OnSavedGameOpenedForLoad(status, game);
      });
}

void PlayGamesServicesManager::OnSavedGameOpenedForLoad(sdk::GamesStatus status,
                                                        const sdk::SavedGameMetadata& game) {
  if (status != sdk::GamesStatus::Success) {
    engine::Log::Error(std::string("Error opening game: ") + sdk::GamesStatusName(status));
    // A device that never saved makes the first cloud copy itself.
    if (!engine::Preferences::Current().HasKey(kSavedPlayerData)) SaveToCloud();
    return;
  }
  engine::Log::Info("Saved Game Opened : " + game.filename);
  // Keeps the name the platform reports, so later loads and saves open this same slot.
  _autoSaveName = game.filename;
  // From here on the load needs no manager: the callback captures nothing and OnSavedGameRead is
  // called without an object.
  Platform().ReadBinaryData(game, [](sdk::GamesStatus readStatus,
                                     const std::vector<std::uint8_t>& bytes) {
    if (readStatus != sdk::GamesStatus::Success) {
      engine::Log::Error(std::string("Error loading game: ") + sdk::GamesStatusName(readStatus));
      // A failed read ends the load with the local record untouched; an empty slot is a successful
      // read and is dealt with in OnSavedGameRead.
      return;
    }
    OnSavedGameRead(bytes);
  });
}

void PlayGamesServicesManager::OnSavedGameRead(const std::vector<std::uint8_t>& bytes) {
  if (bytes.empty()) {
    engine::Log::Error("No data saved to the cloud yet...");
    // The record's merge makes the first cloud copy from an empty slot.
    GamePlayData::DealCloudData("");
    return;
  }
  engine::Log::Info("Decoding cloud data from bytes...");
  const std::string text(bytes.begin(), bytes.end());
  engine::Log::Info("Loaded string data : " + text);
  engine::Log::Info("Merging with existing game progress.");
  GamePlayData::DealCloudData(text);
  engine::Log::Error(text);
}

void PlayGamesServicesManager::SaveToCloud() {
  // Silently skipped when signed out, so callers can ask for a cloud copy without checking first.
  if (!Authenticated()) return;
  engine::Log::Info("Saving progress to the cloud...");
  Platform().OpenWithAutomaticConflictResolution(
      _autoSaveName, sdk::DataSource::ReadCacheOrNetwork,
      sdk::ConflictResolutionStrategy::UseMostRecentlySaved,
      [](sdk::GamesStatus status, const sdk::SavedGameMetadata& game) {
        OnSavedGameOpenedForSave(status, game);
      });
}

void PlayGamesServicesManager::OnSavedGameOpenedForSave(sdk::GamesStatus status,
                                                        const sdk::SavedGameMetadata& game) {
  if (status != sdk::GamesStatus::Success) {
    engine::Log::Error(std::string("Error opening game: ") + sdk::GamesStatusName(status));
    // No retry is scheduled; the next SaveToCloud starts again from opening the slot.
    return;
  }
  engine::Log::Info("Saving to " + game.ToString());
  // The record is taken only now that the slot is open, so changes made while it was being opened
  // are uploaded too.
  const auto bytes = Utf8Bytes(GamePlayData::GetUploadString());
  sdk::SavedGameMetadataUpdate update;
  update.description = "Saved Game at " + LocalDateTimeText();
  Platform().CommitUpdate(game, update, bytes,
                          [](sdk::GamesStatus commitStatus, const sdk::SavedGameMetadata& saved) {
                            if (commitStatus != sdk::GamesStatus::Success) {
                              engine::Log::Error(std::string("Error saving game: ") +
                                                 sdk::GamesStatusName(commitStatus));
                              return;
                            }
                            engine::Log::Info("Game " + saved.description + " written");
                            auto& prefs = engine::Preferences::Current();
                            // Records that a commit from this device has succeeded.
                            // OnSavedGameOpenedForLoad looks for this key and answers a failed
                            // open with an upload only while it is absent, so the key must not be
                            // set before the commit has succeeded.
                            if (!prefs.HasKey(kSavedPlayerData)) prefs.SetInt(kSavedPlayerData, 1);
                          });
}

void PlayGamesServicesManager::SetSelfName(const std::string& name) {
  auto& archive = ArchiveData::GetInstance();
  // The same name again is no change: raising the version for it would make every sign-in's
  // load take a cloud copy one version ahead for this device's own and skip its merge.
  if (archive.GetSelfName() != name) {
    // Name and version are one change.
    engine::PrefsTransaction change;
    archive.SetSelfName(name);
    GamePlayData::AddLocalDataVersion();
    change.Commit();
  }
  // Raised even when the name was the same, so each signed-in load refreshes the listeners without
  // raising the version.
  RaiseSelfInfoChanged();
}

void PlayGamesServicesManager::UpdateDisplayName(const std::string& name, bool /*unused*/) {
  // Fitted before SetSelfName compares: entering "Al" again yields the same padded name as the
  // stored one, and so counts as no change.
  SetSelfName(FitDisplayName(name));
}

void PlayGamesServicesManager::ChangeHeadIconIndex(int index) {
  // Stored before the event is raised, so a listener that fails cannot lose the new icon.
  ArchiveData::GetInstance().SetSelfHeadSpriteIndex(index);
  RaiseSelfInfoChanged();
}

}  // namespace game
