/*
 * Pins down how map buttons turn into scene names, how levels reached on earlier maps add up,
 * which weapon description is kept and what a reset restores. Each test runs with its own
 * in-memory preferences as the current store. The GameConst object is reached by reference and is
 * not rebuilt by the fixture, so what a test leaves in it can reach the next one unless
 * ResetForTests clears it.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/prefs/Preferences.h"
#include "game/data/ArchiveData.h"
#include "game/frame/GameConst.h"

namespace game {
namespace {

class GameConstTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Preferences::SetCurrent(&_prefs); }
  // Runs before the fixture's members are destroyed, so the current pointer never outlives _prefs.
  void TearDown() override { engine::Preferences::SetCurrent(nullptr); }

  engine::Preferences _prefs{":memory:"};
  GameConst& _const = GameConst::GetInstance();
};

TEST_F(GameConstTest, SceneForEachMapButton) {
  struct Case {
    const char* map;
    const char* scene;
  };
  // Buttons 2, 5 and 8 give the scene numbered one lower. The match is exact: a two-digit number,
  // another letter case, a prefix or a trailing space falls back to ab.
  const Case cases[] = {
      {"ChooseMapBtn1", "ab"},       {"ChooseMapBtn2", "sence_01"}, {"ChooseMapBtn5", "sence_04"},
      {"ChooseMapBtn8", "sence_07"}, {"ChooseMapBtn9", "hospital"}, {"", "ab"},
      {"ChooseMapBtn0", "ab"},       {"ChooseMapBtn10", "ab"},      {"ChooseMapBtn", "ab"},
      {"chooseMapBtn2", "ab"},       {"xChooseMapBtn2", "ab"},      {"ChooseMapBtn2 ", "ab"},
  };
  for (const auto& c : cases) EXPECT_EQ(GameConst::GetSceneName(c.map), c.scene) << c.map;
}

TEST_F(GameConstTest, LevelsReachedOnEarlierMaps) {
  EXPECT_EQ(_const.DownMapIndexUnlockLevelNum(1), 0);
  EXPECT_EQ(_const.DownMapIndexUnlockLevelNum(0), 0);
  EXPECT_EQ(_const.DownMapIndexUnlockLevelNum(-7), 0);
  // The sum covers the maps before the given one, so map 3 adds maps 1 and 2: 1 + 1 = 2.
  EXPECT_EQ(_const.DownMapIndexUnlockLevelNum(3), 2);  // nothing stored: level 1 on each map

  auto& archive = ArchiveData::GetInstance();
  archive.SetMapLevel("ChooseMapBtn1", 5);
  archive.SetMapLevel("ChooseMapBtn2", 57);  // the untyped read: not clamped to 40
  archive.SetMapLevel("ChooseMapBtn3", 9);
  // Map 2 counts only the 5 of map 1; map 3 gives 5 + 57 = 62, and map 4 adds 9 to make 71.
  EXPECT_EQ(_const.DownMapIndexUnlockLevelNum(2), 5);
  EXPECT_EQ(_const.DownMapIndexUnlockLevelNum(3), 62);
  EXPECT_EQ(_const.DownMapIndexUnlockLevelNum(4), 71);

  archive.SetMapLevel("ChooseMapBtn1", INT_MAX);  // damaged store: the total must not wrap
  EXPECT_EQ(_const.DownMapIndexUnlockLevelNum(3), INT_MAX);
}

TEST_F(GameConstTest, FirstWeaponDescriptionWins) {
  // The exact size below needs a store that is empty when the test starts.
  _const.AddWeaponMessageDeci({"M79", "", "", "first", "", ""});
  _const.AddWeaponMessageDeci({"M79", "", "", "second", "", ""});
  _const.AddWeaponMessageDeci({"Breaker 12", "", "", "other", "", ""});
  ASSERT_EQ(_const.WeaponMessageDeci().size(), 2u);
  EXPECT_EQ(_const.WeaponMessageDeci().at("M79").english_Des, "first");
}

TEST_F(GameConstTest, ResetRestoresTheStartingMatch) {
  _const.enemyMaxCount = 99;
  _const.isGameEnd = true;
  _const.currentGameType = GameType::Zombie;
  _const.currentMapName = "ChooseMapBtn4";
  _const.currentMapLevel = 12;
  _const.AddWeaponMessageDeci({"M79", "", "", "", "", ""});
  _const.ResetForTests();
  EXPECT_EQ(_const.enemyMaxCount, 10);
  EXPECT_FALSE(_const.isGameEnd);
  EXPECT_EQ(_const.currentGameType, GameType::Team);
  EXPECT_EQ(_const.currentMapName, "");
  EXPECT_EQ(_const.currentMapLevel, 1);
  EXPECT_TRUE(_const.WeaponMessageDeci().empty());
  EXPECT_FALSE(_const.CheckIsLocked(5));
}

}  // namespace
}  // namespace game
