// The real binary with the local games service: its options and the script verbs that watch it.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/GameRun.h"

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
