// Whole runs of the game on one cloud folder: a player's progress travelling between two
// devices with the three version cases, and three players ranked on the leaderboards.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/Preferences.h"
#include "tests/e2e/GameRun.h"

using e2e::PrefValue;
using e2e::RunGame;

namespace {

// The service answers in real time while the fixed step runs game time far faster, so the
// waits on it take the longest limit a script allows; a real answer comes in well under it.
constexpr const char* kSignIn = "wait-signed-in 86400\nwait-games-idle 86400\n";

std::string StartAndSignIn() { return std::string("wait-scene Start 60\n") + kSignIn; }

// Wins a level of map 1 with the bot and goes back to the menu; online, every answer of the
// service is in before it quits.
std::string WinLevel(bool online = true) {
  return std::string(
             "wait-scene ab 60\n"
             "wait-object UIFinish 600\n"
             "wait 1\n"
             "dispatch 6\n"
             "wait-scene Start 30\n") +
         (online ? kSignIn : "") + "quit\n";
}

// A run on a device's own data folder, its log started afresh so that it tells of this run.
e2e::GameRun RunOn(const std::string& data, const std::string& script,
                   const std::vector<std::string>& args) {
  std::filesystem::remove(data + "/ninefronts.log");
  return RunGame(script, args, data);
}

std::vector<std::string> Device(const std::string& cloud, std::vector<std::string> more = {}) {
  std::vector<std::string> args = {"--cloud", cloud, "--account", "Shared Ace", "--seed", "1"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

const std::vector<std::string> kProgressKeys = {"PlayerMoney", "weapon",      "ChooseMapBtn1",
                                                "KillNum",     "HeadshotNum", "SelfName",
                                                "Grenade",     "Health",      "SavedDataVersion"};

// A count never stored reads as its default, 0.
std::string Progress(const std::string& data, const std::string& key) {
  const std::string v = PrefValue(data, key);
  return v.empty() ? "0" : v;
}

void ExpectSameProgress(const std::string& a, const std::string& b, const std::string& log) {
  for (const auto& key : kProgressKeys) EXPECT_EQ(Progress(a, key), Progress(b, key)) << key << log;
}

}  // namespace

TEST(CloudSave, TwoDevicesOfOnePlayerShareProgressByVersion) {
  testsupport::TempDir shared("nf-e2e-cloud2");
  const std::string cloud = (shared / "cloud").string();
  const std::string a = (shared / "a").string(), b = (shared / "b").string();
  {
    // Device A already owns a third gun.
    std::filesystem::create_directories(a);
    engine::Preferences seeded(a + "/prefs.sqlite3");
    seeded.SetString("weapon", "1110000000000000");
  }

  // A wins a level: its progress reaches the cloud before it quits.
  auto runA = RunOn(a, WinLevel(), Device(cloud, {"--autoplay", "--play", "ChooseMapBtn1:1"}));
  ASSERT_EQ(runA.exitCode, 0) << runA.output << runA.Log();
  ASSERT_EQ(PrefValue(a, "ChooseMapBtn1"), "2") << runA.Log();
  ASSERT_GE(std::stoi(PrefValue(a, "PlayerMoney")), 4000);
  ASSERT_GT(std::stoi(PrefValue(a, "KillNum")), 0);

  // B, fresh, signs in and holds all of it: the cloud copy is newer than nothing.
  auto runB = RunOn(b, StartAndSignIn() + "quit\n", Device(cloud));
  ASSERT_EQ(runB.exitCode, 0) << runB.output << runB.Log();
  EXPECT_TRUE(runB.LogHas("Merging with existing game progress.")) << runB.Log();
  ExpectSameProgress(a, b, runB.Log());
  EXPECT_EQ(PrefValue(b, "weapon"), "1110000000000000");
  EXPECT_EQ(PrefValue(b, "SelfName"), "Shared Ace");

  // Equal versions: A starts again and nothing moves either way.
  const std::string version = PrefValue(a, "SavedDataVersion");
  runA = RunOn(a, StartAndSignIn() + "quit\n", Device(cloud));
  ASSERT_EQ(runA.exitCode, 0) << runA.output;
  EXPECT_TRUE(
      runA.LogHas("DealPlayFabSavedData localVersion " + version + "   savedVersion  " + version))
      << runA.Log();
  EXPECT_FALSE(runA.LogHas("Saving progress to the cloud...")) << runA.Log();
  EXPECT_EQ(PrefValue(a, "SavedDataVersion"), version);

  // Cloud older: B wins a level with the service out of reach, then comes back online and
  // uploads its newer copy.
  runB = RunOn(
      b, WinLevel(false),
      Device(cloud, {"--autoplay", "--play", "ChooseMapBtn1:2", "--games-service", "unreachable"}));
  ASSERT_EQ(runB.exitCode, 0) << runB.output << runB.Log();
  ASSERT_EQ(PrefValue(b, "ChooseMapBtn1"), "3") << runB.Log();
  runB = RunOn(b, StartAndSignIn() + "quit\n", Device(cloud));
  ASSERT_EQ(runB.exitCode, 0) << runB.output;
  EXPECT_TRUE(runB.LogHas("Saving progress to the cloud...")) << runB.Log();
  EXPECT_EQ(PrefValue(b, "ChooseMapBtn1"), "3") << "the older cloud copy is not taken";

  // Cloud newer: A takes B's level and coins.
  runA = RunOn(a, StartAndSignIn() + "quit\n", Device(cloud));
  ASSERT_EQ(runA.exitCode, 0) << runA.output;
  EXPECT_TRUE(runA.LogHas("Merging with existing game progress.")) << runA.Log();
  EXPECT_EQ(PrefValue(a, "ChooseMapBtn1"), "3") << runA.Log();
  ExpectSameProgress(a, b, runA.Log());
}

TEST(CloudSave, ThreePlayersAreRankedByKillsAndByHeadshots) {
  testsupport::TempDir shared("nf-e2e-board");
  const std::string cloud = (shared / "cloud").string();
  struct Player {
    const char* account;
    int kills;
    int headshots;
  };
  // Kills rank Bravo, Alpha, Charlie; headshots rank Charlie, Bravo, Alpha.
  const Player players[] = {{"Alpha", 50, 5}, {"Bravo", 90, 20}, {"Charlie", 10, 40}};
  const std::string openBoard = StartAndSignIn() +
                                "click Button_Rank\n"
                                "wait-object LeaderBoard 10\n" +
                                kSignIn;
  for (const Player& p : players) {
    const std::string data = (shared / p.account).string();
    {
      std::filesystem::create_directories(data);
      engine::Preferences seeded(data + "/prefs.sqlite3");
      seeded.SetInt("KillNum", p.kills);
      seeded.SetInt("HeadshotNum", p.headshots);
    }
    auto run = RunGame(openBoard + "quit\n", {"--cloud", cloud, "--account", p.account}, data);
    ASSERT_EQ(run.exitCode, 0) << run.output << run.Log();
  }

  // Charlie, the last to report, opens the board once more and reads both tabs.
  auto row = [](int i, const std::string& child) {
    return "LeaderBoardItemContent/LeaderBoardItem" + std::to_string(i) + "/" + child;
  };
  std::string script = openBoard;
  // The headshots tab is on show first, once the board is in; medals on the first three.
  script += "wait-object " + row(3, "Text_Name") + " 10\n";
  script += "expect-text " + row(1, "Text_Name") + " Charlie\n";
  script += "expect-text " + row(1, "Text_KillNum") + " 40\n";
  script += "expect-text " + row(2, "Text_Name") + " Bravo\n";
  script += "expect-text " + row(3, "Text_Name") + " Alpha\n";
  for (int i = 1; i <= 3; ++i) script += "wait-object " + row(i, "Image_Rank") + " 1\n";
  script += "expect-text SelfRankItem/Text_SelfRank 1\n";
  script += "expect-text SelfRankItem/Text_SelfKillNum 40\n";
  script += "click GloabalKillShotBtn\nwait 0.1\n";
  script += "expect-text " + row(1, "Text_Name") + " Bravo\n";
  script += "expect-text " + row(1, "Text_KillNum") + " 90\n";
  script += "expect-text " + row(2, "Text_Name") + " Alpha\n";
  script += "expect-text " + row(3, "Text_Name") + " Charlie\n";
  script += "expect-text SelfRankItem/Text_SelfRank 3\n";
  script += "expect-text SelfRankItem/Text_SelfKillNum 10\n";
  // The service's own screen opens over the window and closes again.
  script += "click Button_Original\nwait-object GamesOverlay 10\n";
  script += "click GamesOverlay/Button_Close\nwait-gone GamesOverlay 10\n";
  script += "wait-object LeaderBoard 1\nquit\n";
  auto run =
      RunGame(script, {"--cloud", cloud, "--account", "Charlie"}, (shared / "Charlie").string());
  EXPECT_EQ(run.exitCode, 0) << run.output << run.Log();
}

// Each way the service can fail is told in the log, and the player goes on to a level anyway.
TEST(CloudSave, EveryFailureOfTheServiceIsToldAndTheGameGoesOn) {
  struct Case {
    const char* mode;
    const char* logLine;  // empty: nothing is told (the sign-in is skipped without a word)
  };
  const Case cases[] = {
      {"unreachable", ""},
      {"fail-signin", "Failed to sign in with Google Play Games."},
      {"fail-open", "Error opening game: InternalError"},
      {"fail-read", "Error loading game: InternalError"},
      {"fail-commit", "Error saving game: InternalError"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    testsupport::TempDir shared("nf-e2e-fail");
    const std::string cloud = (shared / "cloud").string();
    if (std::string(c.mode) == "fail-read") {
      // Something to read: a first device saves, then the second one cannot read it.
      auto first = RunGame(StartAndSignIn() + "quit\n", {"--cloud", cloud});
      ASSERT_EQ(first.exitCode, 0) << first.output;
    }
    const std::string script = std::string("wait-scene Start 60\nwait 3\nwait-games-idle 86400\n") +
                               e2e::kOpenFirstTeamMap + "quit\n";
    auto run = RunGame(script, {"--cloud", cloud, "--games-service", c.mode});
    EXPECT_EQ(run.exitCode, 0) << run.output << run.Log();
    if (*c.logLine) {
      EXPECT_TRUE(run.LogHas(c.logLine)) << run.Log();
    } else {
      EXPECT_FALSE(run.LogHas("Loading game progress from the cloud...")) << run.Log();
    }
  }
}

// A name typed in the profile is fitted and stored, and the next upload (the level's end)
// carries it to the cloud: a second device of the player reads it there.
TEST(CloudSave, ANameTypedInTheProfileReachesTheCloudRecord) {
  testsupport::TempDir shared("nf-e2e-name");
  const std::string cloud = (shared / "cloud").string();
  const std::string a = (shared / "a").string(), b = (shared / "b").string();
  auto runA = RunOn(a,
                    StartAndSignIn() +
                        "click Button_SelfInfo\n"
                        "wait-object SelfProfile 5\n"
                        "type InputField_SelfNameInputField Zo\n"
                        "expect-pref SelfName Zo   \n"
                        "click Button_Close\n"
                        "click Button_Map\n"
                        "wait-object MapLevelChoose 2\n"
                        "click ChooseMapBtn1\n"
                        "wait 0.1\n"
                        "click Level1\n"
                        "click Button_Play\n"
                        "autoplay on\n" +
                        WinLevel(),
                    Device(cloud));
  ASSERT_EQ(runA.exitCode, 0) << runA.output << runA.Log();
  auto runB = RunOn(b, StartAndSignIn() + "quit\n", Device(cloud));
  ASSERT_EQ(runB.exitCode, 0) << runB.output;
  EXPECT_TRUE(runB.LogHas("\"DisplayName\":\"Zo   \"")) << runB.Log();
}
