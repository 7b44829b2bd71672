// The real binary with the local games service: its options and the script verbs that watch it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/prefs/Preferences.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"

using e2e::RunGame;

TEST(GamesService, TheOptionsConfigureTheServiceAndTheVerbsSeeIt) {
  auto run = RunGame("expect-signed-in no\nwait-games-idle 5\nquit\n",
                     {"--account", "Zoë O'Neil", "--games-service", "bogus"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(run.LogHas("unknown --games-service 'bogus'")) << run.Log();
  EXPECT_TRUE(
      run.LogHas("games: cloud folder " + run.work->String() + "/cloud, account Zoë O'Neil"))
      << run.Log();

  // Nobody can sign in to a service that cannot be reached: the wait fails and says so.
  run = RunGame("wait-signed-in 0.5\n", {"--games-service", "unreachable"});
  EXPECT_EQ(run.exitCode, 3) << run.output;
  EXPECT_NE(run.output.find("wait-signed-in timed out: nobody is signed in"), std::string::npos)
      << run.output;
  EXPECT_TRUE(run.LogHas("forced unreachable")) << run.Log();

  run = RunGame("expect-signed-in maybe\n");
  EXPECT_EQ(run.exitCode, 3) << run.output;
  EXPECT_NE(run.output.find("expect-signed-in yes|no"), std::string::npos) << run.output;
}

// Two machines on one account: the first one's progress reaches the cloud when the hub signs
// in, and the second one, fresh, takes it from there.
TEST(GamesService, ProgressTravelsThroughTheCloudToAFreshInstall) {
  testsupport::TempDir shared("nf-e2e-cloud");
  const std::string cloud = (shared / "cloud").string();
  const std::string firstData = (shared / "first").string();
  {
    std::filesystem::create_directories(firstData);
    engine::Preferences seeded(firstData + "/prefs.sqlite3");
    seeded.SetInt("PlayerMoney", 4321);
    seeded.SetInt("KillNum", 77);
    seeded.SetInt("ChooseMapBtn2", 9);
  }
  // The service answers in real time while the fixed step runs game time far faster: the
  // waits get the longest limit a script takes, which no real answer comes near.
  const std::string script =
      "wait-scene Start 20\nwait-signed-in 86400\nwait-games-idle 86400\nquit\n";
  auto first = RunGame(script, {"--cloud", cloud, "--account", "Shared Ace"}, firstData);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_TRUE(first.LogHas("No data saved to the cloud yet...")) << first.Log();
  EXPECT_EQ(e2e::PrefValue(first.dataDir, "SavedPlayerData"), "1") << first.Log();

  auto second = RunGame(script, {"--cloud", cloud, "--account", "Shared Ace"});
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_EQ(e2e::PrefValue(second.dataDir, "PlayerMoney"), "4321") << second.Log();
  EXPECT_EQ(e2e::PrefValue(second.dataDir, "KillNum"), "77");
  EXPECT_EQ(e2e::PrefValue(second.dataDir, "ChooseMapBtn2"), "9");
  EXPECT_EQ(e2e::PrefValue(second.dataDir, "SelfName"), "Shared Ace");
}
