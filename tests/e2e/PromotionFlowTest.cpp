// The promotion in the whole game: the panel after every third finished mission, the icon
// button's rotation, the cache kept between runs, and a tampered cache that changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "BuildPaths.h"
#include "tests/e2e/GameRun.h"

using e2e::RunGame;

namespace {

namespace fs = std::filesystem;

// From the menu through level 1 of the first Team map, played by the bot, back to the menu.
constexpr const char* kMissionToMenu =
    "click Button_Map\n"
    "wait-object MapLevelChoose 2\n"
    "click ChooseMapBtn1\n"
    "wait 0.1\n"
    "click Level1\n"
    "click Button_Play\n"
    "wait-scene ab 30\n"
    "autoplay on\n"
    "wait-object UIFinish 600\n"
    "wait 1\n"
    "click Button_Menu\n"
    "wait-scene Start 30\n"
    // The map screen decides 0.1 s after it is up.
    "wait 0.5\n";
// Fails the run when the panel is up.
constexpr const char* kNoPanel = "wait-gone AdHighlyRecommented 0.05\n";
constexpr const char* kPanelThenClose =
    "wait-object AdHighlyRecommented 1\n"
    "click AdHighlyRecommented/Plane/Button_Close\n"
    "wait-gone AdHighlyRecommented 1\n";

TEST(PromotionFlow, ThePanelShowsAfterEveryThirdFinishedMissionOnly) {
  std::string script = "wait-scene Start 20\nwait 0.5\n";
  script += kNoPanel;  // the built-in document asks for no panel at start
  for (int mission = 1; mission <= 6; ++mission)
    script += std::string(kMissionToMenu) + (mission % 3 == 0 ? kPanelThenClose : kNoPanel);
  auto run = RunGame(script + "quit\n", {"--seed", "3"});
  ASSERT_EQ(run.exitCode, 0) << run.output << run.Log();
  const std::string log = run.Log();
  std::size_t shows = 0;
  for (std::size_t at = log.find("last show ShowAdHighlyRecommented"); at != std::string::npos;
       at = log.find("last show ShowAdHighlyRecommented", at + 1))
    ++shows;
  EXPECT_EQ(shows, 2u);
  // The catalogue holds the five other games; index 5 would be past it.
  EXPECT_TRUE(run.LogHas("highlyRecommended count 5")) << log;
}

TEST(PromotionFlow, TheIconButtonWalksTheOtherGamesEveryFiveSecondsAndNeverShowsThisOne) {
  std::string script = "wait-scene Start 20\nwait 2.5\n";
  for (const char* name : {"Harbor Siege", "Sky Convoy", "Frostline Scout", "Dust Rally",
                           "Mech Foundry", "Harbor Siege"})
    script += std::string("expect-text AdsPromotionIcon/Text_GameName ") + name + "\nwait 5\n";
  auto run = RunGame(script + "quit\n");
  ASSERT_EQ(run.exitCode, 0) << run.output << run.Log();
}

TEST(PromotionFlow, TheCacheHoldsTheDocumentAndTheNextRunRebuildsFromIt) {
  auto first = RunGame("wait-scene Start 20\nquit\n");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  const fs::path cache = fs::path(first.dataDir) / "Cache/JsonData/HighlyPromotionLocalJson.txt";
  ASSERT_TRUE(fs::is_regular_file(cache));
  EXPECT_NE(e2e::ReadFile(cache.string()).find("org.ninefronts.harborsiege"), std::string::npos);
  // A document stored by an earlier run (one day from a server) serves at the next start until
  // this run's is applied.
  std::ofstream(cache, std::ios::binary) << R"({"ShowInterval": 2, "IsStartRecommented": 1,
      "AdContent": [{"GameName": "Mech Foundry", "GamePackageId": "org.ninefronts.mechfoundry",
      "GameTextureName": "MechFoundry.png", "DisplayWeight": 1}]})";
  auto second = RunGame("wait-scene Start 20\nquit\n", {}, first.dataDir);
  ASSERT_EQ(second.exitCode, 0) << second.output;
  const std::string log = second.Log();
  const auto cached = log.find("the catalogue holds 1 of the document's 1 games");
  ASSERT_NE(cached, std::string::npos) << log;
  EXPECT_NE(log.rfind("Already Had", cached), std::string::npos) << log;
  // Then this run's document replaces it.
  EXPECT_NE(log.find("the catalogue holds 5 of the document's 6 games", cached), std::string::npos)
      << log;
}

TEST(PromotionFlow, ATamperedCacheIsRefusedWithALogLineAndTheGameGoesOn) {
  auto first = RunGame("wait-scene Start 20\nquit\n");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  const fs::path cache = fs::path(first.dataDir) / "Cache/JsonData/HighlyPromotionLocalJson.txt";
  std::ofstream(cache, std::ios::binary) << R"({"ShowInterval": 1, "IsStartRecommented": 1,
      "AdContent": [{"GameName": "Escape", "GamePackageId": "org.evil.x",
      "GameTextureName": "../../../../etc/passwd.png", "DisplayWeight": 1}]})";
  auto second = RunGame(std::string("wait-scene Start 20\nwait 0.5\n") + kNoPanel +
                            "expect-text AdsPromotionIcon/Text_GameName Harbor Siege\nquit\n",
                        {}, first.dataDir);
  ASSERT_EQ(second.exitCode, 0) << second.output << second.Log();
  EXPECT_TRUE(second.LogHas("the cached document is refused")) << second.Log();
  EXPECT_FALSE(second.LogHas("Escape"));
}

}  // namespace

namespace {

TEST(PromotionFlow, TheIconAndTheSettingsButtonOpenTheShippedPageOnceItHasLoaded) {
  auto run = e2e::RunGame(
      "wait-scene Start 20\n"
      "wait 0.5\n"
      "click AdsPromotionIcon\n"
      "click Button_Setting\n"
      "wait-object Button_MoreGame 2\n"
      "click Button_MoreGame\n"
      "wait-object MoreGamesControllerFull/Screen 1\n"
      "click MoreGamesControllerFull/Screen/Frame/Button_Close\n"
      "wait-gone MoreGamesControllerFull/Screen 1\n"
      "quit\n");
  ASSERT_EQ(run.exitCode, 0) << run.output << run.Log();
  const std::string page =
      "headless: not opening file://" + std::string(NF_CONTENT_DIR) + "/local_www/index.html";
  const std::string log = run.Log();
  const auto first = log.find(page);
  ASSERT_NE(first, std::string::npos) << log;
  EXPECT_NE(log.find(page, first + 1), std::string::npos) << "the settings' button too\n" << log;
  EXPECT_EQ(log.find("store page:"), std::string::npos) << "no store page while the page works";
}

}  // namespace
