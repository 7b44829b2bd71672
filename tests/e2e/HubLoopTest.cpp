// The player's whole loop through the real buttons, with every video filled: the level panel,
// a level played by the bot, the reward doubled by a video on the results window, next, and the
// coins arriving in the menu's counter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/GameRun.h"

using e2e::PrefValue;
using e2e::RunGame;

namespace {

// From the menu into level 1 of the first Team map, the bot playing, up to the results window.
const std::string kPlayLevelOne = std::string(e2e::kOpenFirstTeamMap) +
                                  "click Level1\n"
                                  "click Button_Play\n"
                                  "wait-scene ab 30\n"
                                  "autoplay on\n"
                                  "wait-object UIFinish 600\n"
                                  // The window's video check runs every half second.
                                  "wait 1\n";

// From the results window through next to the menu's level panel.
constexpr const char* kNextToLevelPanel =
    "click Button_Next\n"
    "wait-scene Start 30\n"
    "wait-object MapLevelChoose 10\n"
    "wait 0.5\n";

const std::vector<std::string> kEveryVideoFilled = {"--ads", "always", "--seed", "1"};

}  // namespace

TEST(HubLoop, DoubledRewardIsPaidAndNextOpensTheLevelPanelOnTheNextLevel) {
  auto run = RunGame(kPlayLevelOne +
                         "wait-object Button_DoubleReward 2\n"
                         "click Button_DoubleReward\n"
                         "wait-ad 20\n"
                         // Level 1 of ab has 4 enemies: 4000, doubled; the count-up ends.
                         "wait 1.5\n"
                         "expect-text UIFinish/Frame/Row_Reward/Text_Reward 8000\n" +
                         kNextToLevelPanel +
                         "expect-text Level2/Text_Level 1-2\n"
                         // Play starts whatever level the panel has on.
                         "click Button_Play\n"
                         "wait 0.1\n"
                         "quit\n",
                     kEveryVideoFilled);
  ASSERT_EQ(run.exitCode, 0) << run.output << run.Log();
  EXPECT_TRUE(run.LogHas("IronSource Video Rewarded")) << run.Log();
  EXPECT_EQ(PrefValue(run.dataDir, "PlayerMoney"), "8000");
  EXPECT_EQ(PrefValue(run.dataDir, "ChooseMapBtn1"), "2");
  const std::string kills = PrefValue(run.dataDir, "KillNum");
  ASSERT_FALSE(kills.empty());
  EXPECT_GE(std::stoi(kills), 4);
  EXPECT_TRUE(run.LogHas("map screen: starting ab level 2")) << run.Log();
}

TEST(HubLoop, BackInTheMenuTheCoinCounterCountsTheRewardIn) {
  auto run = RunGame(kPlayLevelOne +
                         "click Button_Menu\n"
                         "wait-scene Start 30\n"
                         "wait-object AssetCoin/Text_Num 10\n"
                         // The counter counts from the 0 it showed before the level, 80
                         // coins a frame...
                         "wait 0.5\n"
                         "expect-text AssetCoin/Text_Num 2400\n"
                         // ...and is there within 50 frames.
                         "wait 1\n"
                         "expect-text AssetCoin/Text_Num 4000\n"
                         "quit\n",
                     kEveryVideoFilled);
  ASSERT_EQ(run.exitCode, 0) << run.output << run.Log();
  EXPECT_EQ(PrefValue(run.dataDir, "PlayerMoney"), "4000");
}

// The weapon trial: taken with a video on the results window, lent by the next level that
// starts and used up there.
TEST(HubLoop, TrialGunWonAfterALevelIsLentByTheNextLevelOnly) {
  auto run = RunGame(kPlayLevelOne +
                         "wait-object TryWeaponPlane/Button_WatchAds 2\n"
                         "click TryWeaponPlane/Button_WatchAds\n"
                         "wait-ad 20\n"
                         "wait 0.5\n"
                         "expect-pref TryWeaponString M79\n" +
                         kNextToLevelPanel +
                         "click Button_Play\n"
                         "wait-scene ab 30\n"
                         "wait 1\n"
                         "expect-pref TryWeaponString null\n"
                         // The launcher is in hand: one shell loaded, twelve in reserve.
                         "expect-text Text_Ammo 1/12\n"
                         "quit\n",
                     kEveryVideoFilled);
  ASSERT_EQ(run.exitCode, 0) << run.output << run.Log();
  EXPECT_TRUE(run.LogHas("trial weapon M79 lent for this level")) << run.Log();
}

// The shop's descriptions come from the description file read at start-up, in the game's
// language.
TEST(HubLoop, TheShopDescribesTheGunInTheGameLanguage) {
  auto run = RunGame(
      "wait-scene Start 20\n"
      "wait 0.5\n"
      "click Button_Shop\n"
      "wait-object ShopPlane 5\n"
      "wait 0.1\n"
      "expect-text Text_GunName Warden P9\n"
      "expect-text Text_WeaponDes Pistola de 9 mm confiável, com recuo leve e recarga rápida. A "
      "primeira arma de todo recruta.\n"
      "quit\n",
      {"--lang", "Portuguese"});
  EXPECT_EQ(run.exitCode, 0) << run.output << run.Log();
}
