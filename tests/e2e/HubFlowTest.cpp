// Whole-game runs through the menu hub: choosing a map and level and starting it, and the
// back key on the map screen.
#include <gtest/gtest.h>

#include "tests/e2e/GameRun.h"

using e2e::RunGame;

TEST(HubFlow, PickMapAndLevelThenPlayLoadsTheLevelAfterTheLoadingWindow) {
  auto run = RunGame(
      "wait-scene Start 20\n"
      "wait 0.5\n"
      "click Button_Map\n"
      "wait 0.2\n"
      "wait-object MapLevelChoose 2\n"
      "click ChooseMapBtn1\n"
      "wait 0.1\n"
      "click Level1\n"
      "expect-text Level1/Text_Level 1-1\n"
      "expect-pref ChooseMapNameTeam ChooseMapBtn1\n"
      "click Button_Play\n"
      "wait-object Loading 2\n"
      // The loading window holds the menu for at least 5 seconds.
      "wait 4.5\n"
      "wait-scene Start 0.1\n"
      "wait-scene ab 20\n"
      "quit\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(run.LogHas("map screen: starting ab level 1")) << run.Log();
  EXPECT_TRUE(run.LogHas("script: finished"));
}

TEST(HubFlow, ModeChoiceIsStoredAndTheBackKeyOpensTheSettings) {
  auto run = RunGame(
      "wait-scene Start 20\n"
      "wait 0.5\n"
      "click Button_Map\n"
      "wait 0.2\n"
      "click Button_NormalMode\n"
      "wait 0.1\n"
      "expect-pref DefaultGameType 0\n"
      "expect-pref ChooseMapName ChooseMapBtn4\n"
      "expect-text Level2/Text_Level 4-2\n"
      "key Escape tap\n"
      "wait-object Setting 2\n"
      "quit\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(run.LogHas("script: finished"));
}
