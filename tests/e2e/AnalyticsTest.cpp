// The analytics file of a whole run: a standard level won by the bot leaves its level-up
// event in DATA/analytics.jsonl; with --no-analytics the run writes no file at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "sdk/analytics/AnalyticsService.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/AnalyticsLog.h"

using e2e::RunGame;

namespace {

// Plays level 1 of the first map with the bot on a fixed seed, leaves through the menu and quits,
// then looks at the data folder the run left. Both tests share this script and differ only in the
// extra arguments, so the presence or absence of the event file comes down to the switch.
e2e::GameRun WinFirstLevel(std::vector<std::string> extra) {
  std::vector<std::string> args = {"--seed", "1", "--autoplay", "--play", "ChooseMapBtn1:1"};
  args.insert(args.end(), extra.begin(), extra.end());
  return RunGame(
      "wait-scene ab 60\n"
      "wait-object UIFinish 600\n"
      "wait 1\n"
      "dispatch 6\n"
      "wait-scene Start 30\n"
      "quit\n",
      args);
}

}  // namespace

TEST(E2eAnalytics, AWonLevelLeavesItsLevelUpEvent) {
  auto run = WinFirstLevel({});
  ASSERT_EQ(run.exitCode, 0) << run.output << run.Log();
  ASSERT_EQ(e2e::PrefValue(run.dataDir, "ChooseMapBtn1"), "2") << run.Log();
  const auto lines = testsupport::AnalyticsLines(run.dataDir + "/analytics.jsonl");
  // Exactly one line: the whole run, from start to quit, records nothing besides the level-up.
  ASSERT_EQ(lines.size(), 1u) << run.Log();
  EXPECT_EQ(lines[0]["event"], sdk::AnalyticsNames::kEventLevelUp);
  EXPECT_EQ(lines[0]["params"]["character"], "ChooseMapBtn1");
  EXPECT_EQ(lines[0]["params"]["level"], 1);
  EXPECT_TRUE(run.LogHas("analytics: started")) << run.Log();
}

TEST(E2eAnalytics, NoAnalyticsWritesNothing) {
  auto run = WinFirstLevel({"--no-analytics"});
  ASSERT_EQ(run.exitCode, 0) << run.output << run.Log();
  // The stored 2 proves the level was won, so the missing file below cannot be put down to a run
  // that had nothing to record.
  ASSERT_EQ(e2e::PrefValue(run.dataDir, "ChooseMapBtn1"), "2") << "the level was played\n"
                                                               << run.Log();
  EXPECT_FALSE(std::filesystem::exists(run.dataDir + "/analytics.jsonl"));
  EXPECT_TRUE(run.LogHas("analytics: off (--no-analytics)")) << run.Log();
}
