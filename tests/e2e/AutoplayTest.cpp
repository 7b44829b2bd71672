// Whole levels won by the bot, one per mission kind, with the archive checked afterwards:
// the map's level advanced and the reward paid when the level was left.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/GameRun.h"

using e2e::PrefValue;
using e2e::RunGame;

namespace {

struct LevelCase {
  const char* map;
  const char* scene;
  int reward;  // level 1's reward when won
};

void WinLevelOne(const LevelCase& c) {
  auto run =
      RunGame("wait-scene " + std::string(c.scene) +
                  " 60\n"
                  // Level 1 runs on a clock of a few minutes at most; the results come after it.
                  "wait-object UIFinish 600\n"
                  "wait 1\n"
                  "dispatch 6\n"
                  "wait-scene Start 30\n"
                  "quit\n",
              {"--seed", "1", "--autoplay", "--play", std::string(c.map) + ":1"});
  ASSERT_EQ(run.exitCode, 0) << run.output << run.Log();
  EXPECT_TRUE(run.LogHas("autoplay: the bot takes the player")) << run.Log();
  EXPECT_EQ(PrefValue(run.dataDir, c.map), "2") << "level 1 won opens level 2\n" << run.Log();
  const std::string money = PrefValue(run.dataDir, "PlayerMoney");
  ASSERT_FALSE(money.empty());
  EXPECT_GE(std::stoi(money), c.reward);
}

}  // namespace

TEST(E2eAutoplay, ClearingLevel) { WinLevelOne({"ChooseMapBtn1", "ab", 4000}); }
TEST(E2eAutoplay, ZombieLevel) { WinLevelOne({"ChooseMapBtn6", "sence_05", 5000}); }
TEST(E2eAutoplay, BombLevel) { WinLevelOne({"ChooseMapBtn7", "sence_06", 4000}); }
// The big map pays 50 coins a kill; level 1 has 6 enemies.
TEST(E2eAutoplay, BigMapLevel) { WinLevelOne({"ChooseMapBtn9", "hospital", 300}); }
