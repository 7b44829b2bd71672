/*
 * Checks how ResourceManager turns ranks, ids, game types, country codes and window types into
 * resource paths. The tests write small pictures and templates into a temporary resource root, ask
 * the manager, and compare both the path and the number of logged warnings or errors. An empty
 * string is the answer when nothing usable is found. Some answers are kept by the manager itself,
 * which the tests show by deleting the files and asking again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/audio/WavFile.h"
#include "engine/res/ContentChecker.h"
#include "engine/res/Resources.h"
#include "game/ui/ResourceManager.h"
#include "tests/game/ui/UiTestFixture.h"

namespace game {
namespace {

using Paths = std::vector<std::string>;

class ResourceManagerTest : public testutil::UiTest {
 protected:
  ResourceManager& rm = ResourceManager::GetInstance();

  // A picture file; its content does not matter to the lookups.
  void Picture(const std::string& path) { Write(path + ".png", "png"); }
  // A holder template showing `sprite`.
  void Holder(const std::string& path, const std::string& sprite) {
    // The manager must open this template and return the sprite named inside, not the path of the
    // template.
    Write(path + ".json", R"({"name": "Holder", "components": [{"type": "Image", "sprite": ")" +
                              sprite + R"("}]})");
  }
};

TEST_F(ResourceManagerTest, RankMedalsAndHeadIconsUseTheirClampedPaths) {
  for (int r = 1; r <= 3; ++r) Picture("LeaderBoard/Rank/Rank" + std::to_string(r));
  Picture("HeadSprite/HeadSprites/HeadSprite01");
  Picture("HeadSprite/HeadSprites/HeadSprite12");
  Picture("HeadSprite/UnKnown/Unknown");
  struct Case {
    const char* what;
    std::string got, want;
  };
  // Ranks are clamped to 1..3, so -5 gives Rank1 and 7 gives Rank3. Head ids are padded to two
  // digits, and ids below 1 or without a picture fall back to Unknown.
  const Case cases[] = {
      {"rank 0", rm.GetLeaderBoardRankIMg(0), "LeaderBoard/Rank/Rank1"},
      {"rank -5", rm.GetLeaderBoardRankIMg(-5), "LeaderBoard/Rank/Rank1"},
      {"rank 2", rm.GetLeaderBoardRankIMg(2), "LeaderBoard/Rank/Rank2"},
      {"rank 7", rm.GetLeaderBoardRankIMg(7), "LeaderBoard/Rank/Rank3"},
      {"head 1", rm.GetHeadSprite(1), "HeadSprite/HeadSprites/HeadSprite01"},
      {"head 12", rm.GetHeadSprite(12), "HeadSprite/HeadSprites/HeadSprite12"},
      {"head 0", rm.GetHeadSprite(0), "HeadSprite/UnKnown/Unknown"},
      {"head -1", rm.GetHeadSprite(-1), "HeadSprite/UnKnown/Unknown"},
      {"head 40, no such picture", rm.GetHeadSprite(40), "HeadSprite/UnKnown/Unknown"},
  };
  for (auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
  EXPECT_TRUE(log.Errors().empty());
  // Ids 0 and -1 go to Unknown without a warning; only an id that looks valid but has no file is
  // worth one.
  EXPECT_EQ(log.Warnings().size(), 1u) << "the missing head 40";
}

TEST_F(ResourceManagerTest, HolderTemplatesGiveTheirPictureAndMissingOnesGiveNothing) {
  Holder("LeaderBoard/LeaderBoardTitleImg/HeadShot", "Pictures/TitleHeadShot");
  Write("LeaderBoard/LeaderBoardTitleImg/Kill.json", R"({"name": "Holder", "components": []})");
  EXPECT_EQ(rm.GetLeaderBoardTitleImg(true), "Pictures/TitleHeadShot");
  EXPECT_EQ(rm.GetLeaderBoardTitleImg(false), "") << "a holder without an image";
  // The Unknown picture was not written in this test either, so the fallback fails too and nothing
  // is left to return.
  EXPECT_EQ(rm.GetHeadSprite(3), "") << "a missing picture";
  EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(ResourceManagerTest, StarPicturesAreKeptPerGameTypeAfterTheFirstLoad) {
  Holder("MapTypeStar/Normal", "Pictures/StarNormal");
  Holder("MapTypeStar/Zombie", "Pictures/StarZombie");
  EXPECT_EQ(rm.GetMapStarSpriteByGameType(GameType::Normal), "Pictures/StarNormal");
  EXPECT_EQ(rm.GetMapStarSpriteByGameType(GameType::Team), "");
  std::filesystem::remove_all(root / "MapTypeStar");
  // With both the files and the engine's cache gone, only the manager's own memory can still
  // answer for Normal.
  engine::Resources::ClearCache();
  EXPECT_EQ(rm.GetMapStarSpriteByGameType(GameType::Normal), "Pictures/StarNormal");
  // Zombie had a template but was not asked for before the removal, so each type is loaded on its
  // first request and not all together.
  EXPECT_EQ(rm.GetMapStarSpriteByGameType(GameType::Zombie), "") << "never loaded, now gone";
  EXPECT_EQ(rm.GetMapStarSpriteByGameType(GameType::Challenge), "");
}

TEST_F(ResourceManagerTest, FolderPicturesComeSortedByItemName) {
  for (const char* n : {"HeadSprite2", "HeadSprite10", "HeadSprite1"})
    Picture(std::string("HeadSprite/HeadSprites/") + n);
  Write("HeadSprite/HeadSprites/readme.md", "not a resource");
  // The order is by text, not by number: HeadSprite10 comes before HeadSprite2 because '1' sorts
  // before '2'. The readme is left out.
  EXPECT_EQ(rm.GetHeadSprites(),
            (Paths{"HeadSprite/HeadSprites/HeadSprite1", "HeadSprite/HeadSprites/HeadSprite10",
                   "HeadSprite/HeadSprites/HeadSprite2"}));
  // Written in reverse order, so a sorted result cannot come from the order of creation.
  Holder("UIInterface/BlingBling/b", "Pictures/Bling2");
  Holder("UIInterface/BlingBling/a", "Pictures/Bling1");
  EXPECT_EQ(rm.GetBlingBlingSprites(), (Paths{"Pictures/Bling1", "Pictures/Bling2"}));
}

TEST_F(ResourceManagerTest, CountryCodesAreDistinctAndKeptOnceFound) {
  // An empty result must not be kept, or the icons added below would never be seen.
  EXPECT_TRUE(rm.GetCountryCodeList().empty());
  const auto second = root / "second";
  // The second root lies inside the first, because Picture writes below the first one. US then
  // exists in both roots and must be listed once.
  engine::Resources::SetRoots({root.string(), second.string()});
  Picture("CountryCodeIcon/US");
  Picture("CountryCodeIcon/BR");
  Picture("second/CountryCodeIcon/US");
  EXPECT_EQ(rm.GetCountryCodeList(), (Paths{"BR", "US"}));
  // The list found above has to survive the loss of its folder, at least in the first root.
  std::filesystem::remove_all(root / "CountryCodeIcon");
  EXPECT_EQ(rm.GetCountryCodeList(), (Paths{"BR", "US"}));
}

TEST_F(ResourceManagerTest, CountryCodesFromOutsideCannotLeaveTheFlagFolder) {
  Picture("CountryCodeIcon/JP");
  // A real file just outside the flag folder. A code joined to the path unchecked would find it,
  // so the empty answers below mean the code itself was refused.
  Picture("Secret");
  EXPECT_EQ(rm.GetPlayerCountryImg("JP"), "CountryCodeIcon/JP");
  for (const char* bad : {"../Secret", "", "JP/../../Secret", "J P", "\xE6\x97\xA5"}) {
    EXPECT_EQ(rm.GetPlayerCountryImg(bad), "") << bad;
  }
  // Five refused codes give five warnings, and the good JP adds none.
  EXPECT_EQ(log.Warnings().size(), 5u);
}

TEST_F(ResourceManagerTest, TemplatePathsAreCheckedBeforeTheyAreHandedOut) {
  // File names need not match the window types: SignPlane maps to DailyBonus, and
  // RecieveRewardPlane to RecieveReward.
  Write("UIInterface/DailyBonus.json", R"({"name": "DailyBonus"})");
  Write("UIInterface/RecieveReward.json", R"({"name": "RecieveReward"})");
  Write("UIInterface/Toggle_Map.json", "{ not json");
  EXPECT_EQ(rm.GetWindowPrefab(UIType::SignPlane), "UIInterface/DailyBonus");
  EXPECT_EQ(rm.GetWindowPrefab(UIType::RecieveRewardPlane), "UIInterface/RecieveReward");
  EXPECT_EQ(rm.GetWindowPrefab(UIType::UnKnown), "");
  // A value forced into the enum must be answered like UnKnown, without reading past a table or
  // crashing.
  EXPECT_EQ(rm.GetWindowPrefab(static_cast<UIType>(99)), "");
  EXPECT_EQ(rm.GetMapLevelToggle(), "") << "malformed template";
  EXPECT_EQ(rm.GetTips(), "");
  // Four empty answers, four errors: the two types without a path, the malformed toggle and the
  // missing tips template.
  EXPECT_EQ(log.Errors().size(), 4u);
}

TEST_F(ResourceManagerTest, ShippedTemplatesAreFound) {
  // Replaces the temporary root with the game's own content, so a renamed or broken shipped
  // template fails here.
  engine::Resources::SetRoots({std::string(NF_CONTENT_DIR) + "/Resources"});
  for (const std::string& path : {rm.GetUIWindowPanelPrefab(), rm.GetTips()}) {
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(engine::CheckTemplate(path), std::vector<std::string>{}) << path;
  }
}

TEST_F(ResourceManagerTest, ClipsOfTheMusicFolderAreAllRead) {
  engine::AudioClip clip;
  // The samples only need to make a valid, non-empty file; their values are not checked.
  clip.samples.assign(441, 100);
  for (const char* n : {"Sound_Button", "Music_InGame"}) {
    clip.name = n;
    std::filesystem::create_directories(root / "Music");
    ASSERT_TRUE(engine::SaveWav((root / "Music" / (std::string(n) + ".wav")).string(), clip));
  }
  // It starts like a WAV file but has no usable content. It must be skipped without stopping the
  // read of the other clips.
  Write("Music/Broken.wav", "RIFF....");
  auto clips = rm.GetAllAudioClip();
  // Must hold before the indexing below. The clips come sorted by name, although Sound_Button was
  // saved first.
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_EQ(clips[0]->name, "Music_InGame");
  EXPECT_EQ(clips[1]->name, "Sound_Button");
  EXPECT_FALSE(log.Warnings().empty()) << "the broken file is reported";
}

}  // namespace
}  // namespace game
