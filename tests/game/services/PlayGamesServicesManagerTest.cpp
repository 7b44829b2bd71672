// The games-services manager against the fake platform: sign-in, the saved game's load and
// save with every log line, the leaderboards, and the player's name and picture.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/prefs/Preferences.h"
#include "game/data/GamePlayData.h"
#include "tests/game/services/GamesFixture.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;
using sdk::GamesStatus;

// Puts the manager between the fake platform and the local archive, and compares what is recorded
// in order: platform calls, log lines and bus events. A request only starts the work and answers
// come in later frames, so the tests check what happens at once, run Answer, then check the rest.
// A load opens the slot and reads it, then either merges the cloud record into the archive or
// sends the archive up through a second open and a commit. The version numbers on the two sides
// decide between these, and a device's first successful commit leaves a mark that changes what a
// failed load does.
class GamesManagerTest : public testutil::GamesTest {
 protected:
  // Looks in the current preferences, so the answer belongs to whichever store is installed. The
  // key appears after a successful commit and not after a failed one.
  static bool HasSaved() {
    return engine::Preferences::Current().HasKey(PlayGamesServicesManager::kSavedPlayerData);
  }
  // A record a newer device left in the cloud.
  void CloudHolds(int version, int money) {
    // Only the version and the money vary. The name is fixed and differs from the account's, so a
    // merge also shows in the name.
    platform.SetCloudText(R"({"SavedDataVersion":)" + std::to_string(version) +
                          R"(, "Weapon":"11","PlayerMoney":)" + std::to_string(money) +
                          R"(, "PlayerMapLevel":"1", "MapIsUnlocked":"1","HeadshotNum":0,)"
                          R"("KillNum":0,"HeadIndex":-1,"DisplayName":"From Cloud",)"
                          R"("Grenade":1,"Health":1})");
  }
};

TEST_F(GamesManagerTest, CreationAsksForSupportOnceAndTheInstanceFollowsTheComponent) {
  EXPECT_EQ(PlayGamesServicesManager::Instance(), nullptr);
  auto* m = MakeManager();
  EXPECT_EQ(PlayGamesServicesManager::Instance(), m);
  EXPECT_TRUE(m->IsPlayGamesSupported());
  EXPECT_EQ(m->AutoSaveName(), "Autosaved");
  EXPECT_TRUE(Logged(Level::Warning, "google support isTrue"));
  EXPECT_EQ(m->gameObject()->scene(), &engine::World::Instance().PersistentScene());

  platform.supported = false;
  EXPECT_TRUE(m->IsPlayGamesSupported()) << "taken when created";
  MakeManager();  // a second splash run's copy goes, the first stays
  Frames(1);
  EXPECT_EQ(PlayGamesServicesManager::Instance(), m);

  engine::Destroy(m->gameObject());
  Frames(1);
  EXPECT_EQ(PlayGamesServicesManager::Instance(), nullptr);
  Restart();
  // Restart keeps the lines already recorded, so they are cleared to leave only what the next
  // manager writes.
  log.clear();
  EXPECT_FALSE(MakeManager()->IsPlayGamesSupported());
  EXPECT_TRUE(Logged(Level::Warning, "google support isFalse"));
}

TEST_F(GamesManagerTest, TheCheckedSignInIsSkippedSilentlyWithoutNetworkOrSupport) {
  struct Case {
    const char* what;
    bool supported;
    bool reachable;
  };
  // Each case breaks one condition and keeps the other, so neither check can hide behind the
  // other.
  for (const Case c : {Case{"no network", true, false}, Case{"not supported", false, true}}) {
    SCOPED_TRACE(c.what);
    platform.supported = c.supported;
    platform.reachable = c.reachable;
    auto* m = MakeManager();
    // Creation itself logs a warning about support, which would spoil the check for an empty log.
    log.clear();
    bool completed = false;
    m->Authenticate([&] { completed = true; }, true);
    Answer();
    EXPECT_TRUE(platform.calls.empty());
    // The message is built only when the check fails, so front() is never called on an empty log.
    EXPECT_TRUE(log.empty()) << log.front().text;
    EXPECT_FALSE(completed);
    EXPECT_FALSE(m->Authenticating());

    // Unchecked, it tries.
    m->Authenticate([&] { completed = true; }, false);
    EXPECT_EQ(platform.Count("signIn"), 1);
    Restart();
    // The platform belongs to the fixture and outlives Restart, so its calls and sign-in state are
    // put back by hand for the next case.
    platform.calls.clear();
    platform.signedIn = false;
  }
}

TEST_F(GamesManagerTest, SignInSetsUpThePlatformAndCompletesOnlyAfterSuccess) {
  auto* m = MakeManager();
  int completed = 0;
  m->Authenticate([&] { ++completed; }, true);
  // The order counts: the platform is set up and activated and both boards are named before the
  // sign-in is asked for.
  EXPECT_EQ(platform.calls, (Strings{"debugLog:off", "init:savedGames", "activate",
                                     "defaultBoard:board_total_kills",
                                     "defaultBoard:board_total_headshots", "signIn"}));
  EXPECT_TRUE(m->Authenticating());
  EXPECT_EQ(completed, 0) << "the answer comes in a later frame";

  // A second request while the first runs, and once signed in: refused with a warning.
  m->Authenticate([&] { ++completed; }, true);
  Answer();
  EXPECT_FALSE(m->Authenticating());
  EXPECT_TRUE(m->Authenticated());
  EXPECT_EQ(completed, 1);
  // Passing false drops only the network and support checks; a player already signed in is still
  // refused.
  m->Authenticate([&] { ++completed; }, false);
  Answer();
  EXPECT_EQ(platform.Count("signIn"), 1);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Texts(Level::Warning),
            (Strings{"google support isTrue", "Ignoring repeated call to Authenticate().",
                     "Ignoring repeated call to Authenticate()."}));

  m->SignOut();
  EXPECT_FALSE(m->Authenticated());
  m->Authenticate(nullptr, true);  // no completion: nothing to run
  Answer();
  EXPECT_TRUE(m->Authenticated());
}

TEST_F(GamesManagerTest, AFailedSignInWarnsAndDoesNotComplete) {
  platform.signInSucceeds = false;
  auto* m = MakeManager();
  bool completed = false;
  m->Authenticate([&] { completed = true; }, false);
  Answer();
  EXPECT_FALSE(completed);
  // The busy state has to end on failure too, or the retry would be turned away as a repeated
  // call.
  EXPECT_FALSE(m->Authenticating());
  EXPECT_FALSE(m->Authenticated());
  EXPECT_TRUE(Logged(Level::Warning, "Failed to sign in with Google Play Games."));
  // It may be tried again.
  platform.signInSucceeds = true;
  m->Authenticate([&] { completed = true; }, false);
  Answer();
  EXPECT_TRUE(completed);
}

TEST_F(GamesManagerTest, SignedOutEveryOperationButSignInDoesNothing) {
  auto* m = MakeManager();
  log.clear();
  m->LoadFromCloud();
  m->SaveToCloud();
  m->ReportTotalHighKill(5);
  m->ReportTotalHighHeadShot(5);
  m->ShowNativeLeaderboardUI();
  m->SignOut();
  // Frames are run so that work merely queued by one of these calls would show up as well.
  Answer();
  EXPECT_TRUE(platform.calls.empty());
  EXPECT_TRUE(log.empty());
}

TEST_F(GamesManagerTest, ScoresAndTheBoardScreenGoToThePlatform) {
  auto* m = SignedInManager();
  m->ReportTotalHighKill(42);
  m->ReportTotalHighHeadShot(7);
  m->ShowNativeLeaderboardUI();
  // The calls reach the platform inside each request; only the finished lines in the log wait for
  // frames.
  EXPECT_EQ(platform.calls, (Strings{"report:board_total_kills:42",
                                     "report:board_total_headshots:7", "showBoards"}));
  Answer();
  EXPECT_TRUE(Logged(Level::Info, "OnReportKillsFinished : True"));
  EXPECT_TRUE(Logged(Level::Info, "OnReportHeadShotsFinished : True"));
  platform.reportSucceeds = false;
  m->ReportTotalHighKill(43);
  Answer();
  EXPECT_TRUE(Logged(Level::Info, "OnReportKillsFinished : False"));
}

TEST_F(GamesManagerTest, ALoadTakesTheAccountNameAndMergesTheCloudCopy) {
  auto* m = SignedInManager();
  archive.SetSelfName("Local");
  archive.SetLocalSavedVersion(2);
  CloudHolds(9, 700);
  platform.slotFilename = "Autosaved-31";
  m->LoadFromCloud();
  EXPECT_EQ(archive.GetSelfName(), "Cloud Ace") << "the account's name, at once";
  // Replacing "Local" with the account's name raises the version from 2 to 3, and this 3 is what
  // gets compared with the cloud's 9.
  EXPECT_EQ(archive.GetLocalSavedVersion(), 3);
  EXPECT_EQ(events, (Strings{"On_OnSelfInfoChanged"}));
  Answer();
  EXPECT_EQ(platform.calls, (Strings{"open:Autosaved", "read:Autosaved-31"}));
  EXPECT_EQ(m->AutoSaveName(), "Autosaved-31");
  const std::string text = platform.CloudText();
  EXPECT_EQ(Texts(Level::Info),
            (Strings{"Loading game progress from the cloud...", "Saved Game Opened : Autosaved-31",
                     "Decoding cloud data from bytes...", "Loaded string data : " + text,
                     "Merging with existing game progress.",
                     "DealPlayFabSavedData localVersion 3   savedVersion  9", "1  mapLevels",
                     "1  maplocks"}));
  EXPECT_EQ(Texts(Level::Error), (Strings{text}));
  EXPECT_EQ(archive.GetPlayerMoney(), 700);
  EXPECT_EQ(archive.GetSelfName(), "From Cloud") << "the newer copy's name wins";
  // The merge takes over the cloud's number as it is; storing the cloud's name does not push it to
  // 10.
  EXPECT_EQ(archive.GetLocalSavedVersion(), 9);

  // The slot keeps the name the platform gave it.
  m->SaveToCloud();
  EXPECT_EQ(platform.calls.back(), "open:Autosaved-31");
}

// A device already named for the account has nothing to bump before the load: a cloud copy
// one version ahead is newer and merged, not taken as its equal.
TEST_F(GamesManagerTest, ACloudCopyOneVersionAheadIsMergedWhenTheNameIsTheSame) {
  auto* m = SignedInManager();
  archive.SetSelfName("Cloud Ace");
  archive.SetLocalSavedVersion(4);
  CloudHolds(5, 700);
  m->LoadFromCloud();
  EXPECT_EQ(archive.GetLocalSavedVersion(), 4);
  // The event goes out even though the name, and so the version, did not change.
  EXPECT_EQ(events, (Strings{"On_OnSelfInfoChanged"}));
  Answer();
  EXPECT_EQ(archive.GetPlayerMoney(), 700);
  EXPECT_EQ(archive.GetLocalSavedVersion(), 5);
}

TEST_F(GamesManagerTest, AnOlderCloudCopyIsReplacedByThisDevicesOwn) {
  auto* m = SignedInManager();
  archive.SetLocalSavedVersion(6);
  archive.SetPlayerMoney(55);
  CloudHolds(2, 700);
  m->LoadFromCloud();
  // One call covers the whole chain. The device stands at 7 after the name change, the cloud's 2
  // is older, so its 700 is ignored and the load goes on into a save.
  Answer();
  EXPECT_EQ(archive.GetPlayerMoney(), 55);
  const auto cloud = nlohmann::json::parse(platform.CloudText());
  EXPECT_EQ(cloud["PlayerMoney"], 55);
  EXPECT_EQ(cloud["SavedDataVersion"], 8) << "6, +1 for the account name, +1 for the upload";
  EXPECT_EQ(cloud["DisplayName"], "Cloud Ace");
}

TEST_F(GamesManagerTest, ASaveCommitsTheRecordAndMarksTheDeviceAsSaved) {
  auto* m = SignedInManager();
  archive.SetPlayerMoney(321);
  m->SaveToCloud();
  // Only the open is asked for at once; the commit needs the opened slot and follows in a later
  // frame.
  EXPECT_EQ(platform.calls, (Strings{"open:Autosaved"}));
  Answer();
  EXPECT_EQ(platform.calls, (Strings{"open:Autosaved", "commit:Autosaved"}));
  ASSERT_EQ(platform.commits.size(), 1u);
  const std::string description = platform.commits[0].description;
  EXPECT_EQ(description.rfind("Saved Game at ", 0), 0u);
  // Checks only that something follows the prefix. The full text is taken from the commit and then
  // looked for in the log.
  EXPECT_GT(description.size(), std::string("Saved Game at ").size());
  EXPECT_EQ(nlohmann::json::parse(platform.CloudText())["PlayerMoney"], 321);
  EXPECT_EQ(LoggedStarting(Level::Info, "Saving to "),
            "Saving to [SavedGameMetadata: filename=Autosaved, description=, lastModified=0, "
            "isOpen=True]");
  EXPECT_TRUE(Logged(Level::Info, "Game " + description + " written"));
  EXPECT_EQ(engine::Preferences::Current().GetInt(PlayGamesServicesManager::kSavedPlayerData, 0),
            1);
}

TEST_F(GamesManagerTest, SavedGameFailuresAreLoggedByStatusAndEndTheOperation) {
  auto* m = SignedInManager();
  platform.commitStatus = GamesStatus::ConflictError;
  m->SaveToCloud();
  Answer();
  EXPECT_TRUE(Logged(Level::Error, "Error saving game: ConflictError"));
  EXPECT_FALSE(HasSaved());
  // A refused commit leaves neither a cloud record nor the mark, so the device still counts as
  // never saved.
  EXPECT_TRUE(platform.cloud.empty());

  platform.openStatus = GamesStatus::NetworkError;
  m->SaveToCloud();
  Answer();
  EXPECT_TRUE(Logged(Level::Error, "Error opening game: NetworkError"));
  // The one commit is from the first save; a failed open ends the operation before it gets that
  // far.
  EXPECT_EQ(platform.Count("commit:Autosaved"), 1);

  platform.openStatus = GamesStatus::Success;
  platform.readStatus = GamesStatus::TimeoutError;
  // Version 99 would win any merge, so if the money is not 1 afterwards, the failed read was not
  // used.
  CloudHolds(99, 1);
  m->LoadFromCloud();
  Answer();
  EXPECT_TRUE(Logged(Level::Error, "Error loading game: TimeoutError"));
  EXPECT_NE(archive.GetPlayerMoney(), 1);
}

TEST_F(GamesManagerTest, AnEmptySlotGetsTheFirstCloudCopy) {
  auto* m = SignedInManager();
  archive.SetPlayerMoney(640);
  m->LoadFromCloud();
  Answer();
  EXPECT_TRUE(Logged(Level::Error, "No data saved to the cloud yet..."));
  EXPECT_TRUE(Logged(Level::Info, "SavedData" + std::string(40, ' ') + "1"));
  EXPECT_EQ(Uploads(), 1);
  EXPECT_EQ(nlohmann::json::parse(platform.CloudText())["PlayerMoney"], 640);
  EXPECT_TRUE(HasSaved());
  // The save that ends the load must not start another round of requests.
  EXPECT_FALSE(platform.HasPendingAnswers());
}

TEST_F(GamesManagerTest, AFailedLoadSavesOnlyOnADeviceThatNeverSaved) {
  auto* m = SignedInManager();
  platform.openStatus = GamesStatus::TimeoutError;
  m->LoadFromCloud();
  Answer();
  EXPECT_TRUE(Logged(Level::Error, "Error opening game: TimeoutError"));
  EXPECT_EQ(Uploads(), 1) << "never saved here: make the first cloud copy";
  EXPECT_FALSE(HasSaved()) << "that open failed too";

  platform.openStatus = GamesStatus::Success;
  m->SaveToCloud();
  Answer();
  // The last part rests on this mark: without it the next failed load would save again.
  ASSERT_TRUE(HasSaved());
  platform.openStatus = GamesStatus::TimeoutError;
  m->LoadFromCloud();
  Answer();
  // The first failed load made one upload and the explicit save the second; the last failed load
  // adds none.
  EXPECT_EQ(Uploads(), 2) << "saved once: a failed load no longer saves";
}

TEST_F(GamesManagerTest, TwoDevicesShareProgressThroughTheCloud) {
  // Two separate stores play the two devices. Swapping the current one switches the archive to the
  // other device, while the manager and the platform stay the same.
  engine::Preferences phone(":memory:");
  engine::Preferences tablet(":memory:");
  platform.signedIn = true;

  engine::Preferences::SetCurrent(&phone);
  auto* m = MakeManager();
  // Using a negative amount adds money: a new store goes from 0 to 1500.
  archive.UseMoney(-1500);
  archive.SetKillNum(80);
  archive.SetMapLevel("ChooseMapBtn3", 17);
  m->SaveToCloud();
  Answer();

  engine::Preferences::SetCurrent(&tablet);
  m->LoadFromCloud();
  Answer();
  EXPECT_EQ(archive.GetPlayerMoney(), 1500);
  EXPECT_EQ(archive.GetKillNum(), 80);
  EXPECT_EQ(archive.GetMapLevel("ChooseMapBtn3"), 17);
  EXPECT_EQ(archive.GetSelfName(), phone.GetString("SelfName")) << "the name the phone shows";
  // The tablet ends on the phone's own version number, so the two count as equal and neither is
  // newer.
  EXPECT_EQ(archive.GetLocalSavedVersion(), phone.GetInt("SavedDataVersion"));
  // Both stores are locals that die with the test, so the fixture's store goes back in first.
  engine::Preferences::SetCurrent(prefs.get());
  Restart();  // the manager goes while its stores are still here
}

TEST_F(GamesManagerTest, DisplayNamesAreFittedBeforeTheyAreStored) {
  struct Case {
    std::string given;
    std::string stored;
  };
  const std::string thirty = "abcdefghijklmnopqrstuvwxyz0123";
  const std::string cjk30 = [] {
    std::string s;
    for (int i = 0; i < 30; ++i) s += "名";
    return s;
  }();
  // Lengths count characters, not UTF-8 bytes: 名字 is six bytes but is padded like "Al", and thirty
  // three-byte characters are cut to 24, or 72 bytes. Below three characters, three spaces are
  // added whatever the length, so "A" becomes four long and "Al" five. An empty name is replaced,
  // not padded.
  const Case cases[] = {
      {"", "Player"},
      {"A", "A   "},
      {"Al", "Al   "},
      {"名字", "名字   "},
      {"Ali", "Ali"},
      {thirty, thirty.substr(0, 24)},
      {thirty.substr(0, 24), thirty.substr(0, 24)},
      {cjk30, cjk30.substr(0, 24 * 3)},
      {"🔥🔥🔥🔥🔥🔥🔥🔥🔥🔥🔥🔥🔥🔥🔥🔥🔥🔥🔥🔥🔥🔥🔥🔥🔥", "🔥🔥🔥🔥🔥🔥🔥🔥🔥🔥🔥🔥🔥🔥🔥🔥🔥🔥🔥🔥🔥🔥🔥🔥"},
  };
  auto* m = MakeManager();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    events.clear();
    const int version = archive.GetLocalSavedVersion();
    // Storing the name already held is no change worth a new version.
    const bool changes = archive.GetSelfName() != c.stored;
    m->UpdateDisplayName(c.given, true);
    EXPECT_EQ(archive.GetSelfName(), c.stored);
    EXPECT_EQ(archive.GetLocalSavedVersion(), version + (changes ? 1 : 0));
    EXPECT_EQ(events, (Strings{"On_OnSelfInfoChanged"}));
  }
}

TEST_F(GamesManagerTest, ThePictureChangeIsStoredAndAnnounced) {
  auto* m = MakeManager();
  m->ChangeHeadIconIndex(4);
  EXPECT_EQ(archive.GetSelfHeadSpriteIndex(), 4);
  EXPECT_EQ(events, (Strings{"On_OnSelfInfoChanged"}));
}

TEST_F(GamesManagerTest, AnswersThatArriveAfterTheManagerWentAreDropped) {
  auto* m = SignedInManager();
  // Signing in is refused when already signed in, while loading and saving do nothing when signed
  // out, so the flag is flipped to get all three requests under way.
  platform.signedIn = false;
  bool completed = false;
  m->Authenticate([&] { completed = true; }, false);
  platform.signedIn = true;
  m->LoadFromCloud();
  m->SaveToCloud();
  CloudHolds(50, 5000);
  // Held back so that no answer can slip in during the frame in which the manager is destroyed;
  // they are let go once it is gone.
  platform.holdAnswers = true;
  engine::Destroy(m->gameObject());
  Frames(1);
  platform.holdAnswers = false;
  Answer();
  EXPECT_EQ(PlayGamesServicesManager::Instance(), nullptr);
  // Version 50 would have won the merge, so 5000 would show here had the load carried on.
  EXPECT_NE(archive.GetPlayerMoney(), 5000) << "no load goes on without the manager";
  EXPECT_TRUE(completed) << "the caller's completion still hears of the sign-in";
}

}  // namespace
}  // namespace game
