// Whole-game runs of the real binary: splash to menu, scene routing by the
// integer events, and the back-key rules.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;
using e2e::RunGame;

TEST(StartupFlow, SplashReachesMenuAndStoresFirstRunOwnership) {
  auto run = RunGame("wait-scene Start 20\nquit\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::string type;
  const std::string weapon = e2e::PrefValue(run.dataDir, "weapon", &type);
  EXPECT_EQ(type, "string");
  // One character per flag: the first two are '1' and no later one is, so "110000000000" would
  // pass. The length check comes first because substr and find would say little about a short
  // string.
  ASSERT_GE(weapon.size(), 12u);
  EXPECT_EQ(weapon.substr(0, 2), "11");
  EXPECT_EQ(weapon.find('1', 2), std::string::npos) << weapon;
  EXPECT_TRUE(run.LogHas("script: finished"));
}

TEST(StartupFlow, SplashStaysAtLeastTenSeconds) {
  auto run = RunGame("wait-scene Start 9\nquit\n");
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.output.find(":1: wait-scene Start timed out"), std::string::npos) << run.output;
}

TEST(StartupFlow, IntegerEventsRouteBetweenScenes) {
  // Events 5 and 7 are sent while the scene they lead to is already up, so wait-scene alone could
  // succeed before anything happened. The half second before it gives the change time to begin.
  auto run = RunGame(
      "wait-scene Start 20\n"
      "load-scene sence_03\nwait-scene sence_03 5\n"
      "dispatch 6\nwait-scene Start 5\n"  // MAINMENU
      "load-scene sence_01\nwait-scene sence_01 5\n"
      "dispatch 8\nwait-scene Start 5\n"  // GAMENEXT
      "load-scene hospital\nwait-scene hospital 5\n"
      "dispatch 5\nwait 0.5\nwait-scene hospital 5\n"  // GAMERESTART reloads the level
      "dispatch 13\nwait-scene Start 5\n"              // GAMESTART
      "dispatch 7\nwait 0.5\nwait-scene Start 5\n"     // BACKTOSTART
      "quit\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(run.LogHas("script: finished"));
}

TEST(StartupFlow, QuitEventEndsTheRun) {
  // The lines after the event run only if the game is still alive. The last one expects a value
  // under a key that nothing stores, so a run that goes on fails instead of ending with 0.
  auto run = RunGame("wait-scene Start 20\ndispatch 16\nwait 5\nexpect-pref never-stored 1\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_FALSE(run.LogHas("script: finished"));
}

TEST(StartupFlow, BackKeyInMapOneQuits) {
  // Uses the same closing expectation as the quit event test: exit code 0 without the finished
  // line means the key ended the run during the wait.
  auto run = RunGame(
      "wait-scene Start 20\nload-scene ab\nwait-scene ab 5\nkey Escape tap\nwait 2\nexpect-pref "
      "never-stored 1\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_FALSE(run.LogHas("script: finished"));
}

TEST(StartupFlow, BackKeyInOtherLevelsDoesNothingWhileStatusIsInit) {
  auto run = RunGame(
      "wait-scene Start 20\nload-scene sence_04\nwait-scene sence_04 5\nkey Escape tap\nwait "
      "1\nwait-scene sence_04 1\nquit\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(run.LogHas("script: finished"));
}

TEST(StartupFlow, MenuQuitsOnTwoBackPressesWithinHalfASecond) {
  // The gaps lie 0.1 s to either side of the half second limit. Both runs exit with 0, so only the
  // finished line, logged when the script gets to its end, tells them apart.
  struct Case {
    const char* gap;
    bool quits;
  } cases[] = {{"0.4", true}, {"0.6", false}};
  for (auto& c : cases) {
    auto run = RunGame(std::string("wait-scene Start 20\nwait 1\nkey Escape tap\nwait ") + c.gap +
                       "\nkey Escape tap\nwait 1\nquit\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.LogHas("script: finished"), !c.quits) << "gap " << c.gap;
  }
}

TEST(StartupFlow, FailedExpectationNamesTheLine) {
  // The expected text runs to the end of the line, spaces included. A failed expectation exits
  // with 3, and ":2:" is the script line that failed.
  auto run = RunGame("wait-scene Start 20\nexpect-text Text_Title SOMETHING ELSE\nquit\n");
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_NE(run.output.find(":2: text of 'Text_Title' is 'NINE FRONTS'"), std::string::npos)
      << run.output;
}

TEST(StartupFlow, CorruptStoreIsMovedAsideAndTheGameGoesOn) {
  // The folder is filled before the run and passed as its data folder, so the game meets the bad
  // store on its very first open.
  const fs::path data = testsupport::CurrentTestDir() / "data";
  fs::create_directories(data);
  std::ofstream(data / "prefs.sqlite3") << "this is not a database";
  auto run = RunGame("wait-scene Start 20\nquit\n", {}, data.string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  bool kept = false;
  // Only the start of the new name is fixed, hence the prefix match. Comparing the content shows
  // that the old bytes were kept, not just that a file of that name was made.
  for (auto& e : fs::directory_iterator(data))
    if (e.path().filename().string().rfind("prefs.sqlite3.broken-", 0) == 0)
      kept = e2e::ReadFile(e.path().string()) == "this is not a database";
  EXPECT_TRUE(kept);
  // A value read back from the store shows that a working one took the place of the broken one in
  // the same run.
  EXPECT_FALSE(e2e::PrefValue(data.string(), "weapon").empty());
}

TEST(StartupFlow, MenuButtonsOpenAndCloseWindows) {
  // Loading Start directly spares this test the splash's ten seconds.
  auto run = RunGame(
      "load-scene Start\nwait-scene Start 5\n"
      "click Button_Shop\nwait-object ShopPlane 2\n"
      "click ShopPlane/Frame/Button_Back\nwait 0.2\n"
      "open-popup LuckDrawPlane\nwait-object LuckDrawPlane 2\n"
      "click LuckDrawPlane/Frame/Button_Close\nwait 0.2\n"
      "quit\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(run.LogHas("script: finished"));
}
