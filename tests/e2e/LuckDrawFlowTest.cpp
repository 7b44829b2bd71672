// The lucky draw in the real game: today's free draw from the hub, its prize in the store, and the
// next run finding the free draw used up.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "tests/e2e/GameRun.h"

using e2e::PrefValue;
using e2e::RunGame;

TEST(LuckDrawFlow, TheFreeDrawPaysItsPrizeAndANewRunFindsItUsed) {
  // Both runs on one date: the clock moved to noon UTC of its day.
  const std::time_t now = std::time(nullptr);
  const std::time_t noon = now - now % 86400 + 43200;
  std::tm noonDate{};
  gmtime_r(&noon, &noonDate);
  const std::string today = std::to_string((noonDate.tm_year + 1900) * 10000 +
                                           (noonDate.tm_mon + 1) * 100 + noonDate.tm_mday);
  const std::vector<std::string> clock = {"--clock-offset", std::to_string(noon - now),
                                          "--timezone", "UTC"};
  auto with = [&clock](std::vector<std::string> args) {
    args.insert(args.end(), clock.begin(), clock.end());
    return args;
  };
  auto first = RunGame(
      "wait-scene Start 20\n"
      "wait 0.5\n"
      "click BottomGrid/Button_LuckDraw\n"
      "wait-object LuckDrawPlane 2\n"
      "wait-object CommonLuckDraw/Button_LuckDraw/Text_Content 1\n"
      "click CommonLuckDraw/Button_LuckDraw\n"
      "wait-object CommonLuckDraw/Button_LuckDraw/Image_Watch 1\n"
      // Up the speed, hold, down again and up to a lap at a step a second, then the blinks.
      "wait-object RecieveReward/Text_Close 40\n"
      "click Button_CloseGift\n"
      "click LuckDrawPlane/Frame/Button_Close\n"
      "wait 0.2\n"
      "quit\n",
      with({"--seed", "7"}));
  ASSERT_EQ(first.exitCode, 0) << first.output << first.Log();
  EXPECT_TRUE(first.LogHas("lucky draw: slot ")) << first.Log();
  const std::string day = PrefValue(first.dataDir, "FreeLuckDrawDay");
  const std::string date = PrefValue(first.dataDir, "FreeLuckDrawDate");
  ASSERT_FALSE(day.empty());
  ASSERT_EQ(date, today);
  EXPECT_EQ(std::stoi(date) % 100, std::stoi(day)) << "the day an older version reads";
  const bool paid = PrefValue(first.dataDir, "PlayerMoney") != "" ||
                    PrefValue(first.dataDir, "TolmekGrenadeNum") != "" ||
                    PrefValue(first.dataDir, "TolmekHealthNum") != "" ||
                    PrefValue(first.dataDir, "weapon").find('1', 2) != std::string::npos;
  EXPECT_TRUE(paid) << first.Log();

  // Restarted on the same data: no free draw, and without a video nothing is drawn.
  const std::string money = PrefValue(first.dataDir, "PlayerMoney");
  auto second = RunGame(
      "wait-scene Start 20\n"
      "wait 0.5\n"
      "click BottomGrid/Button_LuckDraw\n"
      "wait-object CommonLuckDraw/Button_LuckDraw/Image_Watch 2\n"
      "click CommonLuckDraw/Button_LuckDraw\n"
      "wait 1\n"
      "quit\n",
      with({"--seed", "7", "--ads", "never"}), first.dataDir);
  ASSERT_EQ(second.exitCode, 0) << second.output << second.Log();
  // The log file is the first run's too; the console holds this run's lines only.
  EXPECT_EQ(second.output.find("lucky draw: slot "), std::string::npos) << second.output;
  EXPECT_EQ(PrefValue(first.dataDir, "PlayerMoney"), money);
  EXPECT_EQ(PrefValue(first.dataDir, "FreeLuckDrawDate"), date);
}
