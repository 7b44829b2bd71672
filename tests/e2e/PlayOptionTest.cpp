// The --play option through the real binary: straight from the splash into a level, through
// the level panel and the loading window; bad values leave the normal start.
#include <gtest/gtest.h>

#include "tests/e2e/GameRun.h"

using e2e::PrefValue;
using e2e::RunGame;

TEST(PlayOption, StartsTheChosenLevelThroughTheLevelPanel) {
  auto run = RunGame(
      "wait-scene Start 30\n"
      "wait-object Loading 5\n"
      // The loading window holds the menu for its 5 seconds first.
      "wait 4.5\n"
      "wait-scene Start 0.1\n"
      "wait-scene sence_06 20\n"
      "quit\n",
      {"--play", "ChooseMapBtn7:3"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(run.LogHas("play: starting ChooseMapBtn7 level 3")) << run.Log();
  EXPECT_TRUE(run.LogHas("map screen: starting sence_06 level 3")) << run.Log();
  // The panel's own choices went to the archive: the mode that lists the map and the map.
  EXPECT_EQ(PrefValue(run.dataDir, "DefaultGameType"), "3");
  EXPECT_EQ(PrefValue(run.dataDir, "ChooseMapNameDefuse"), "ChooseMapBtn7");
}

TEST(PlayOption, BadValuesAreLoggedAndTheMenuStays) {
  struct Case {
    const char* value;
    const char* logged;
  };
  const Case cases[] = {
      {"ChooseMapBtn7", "--play ChooseMapBtn7: expected MAP:LEVEL"},
      {"ChooseMapBtn7:0", "the level must be 1..40"},
      {"ChooseMapBtn7:41", "the level must be 1..40"},
      {"ChooseMapBtn7:x", "is not a number"},
      {"NoSuchMap:2", "no map button 'NoSuchMap' on the level panel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    auto run = RunGame(
        "wait-scene Start 30\n"
        "wait 8\n"
        "wait-scene Start 0.1\n"
        "quit\n",
        {"--play", c.value});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.LogHas(c.logged)) << run.Log();
    EXPECT_FALSE(run.LogHas("map screen: starting")) << run.Log();
  }
}
