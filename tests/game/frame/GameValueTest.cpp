/*
 * Checks the static per-map tables of GameValue: what an unset map returns, where the last level
 * lies, and what a reset restores. The tables outlive a single test and no fixture clears them, so
 * the tests write to different map numbers, and the one that uses map 1 resets it before checking.
 */
#include <gtest/gtest.h>

#include "game/frame/GameValue.h"

namespace game {
namespace {

using GameValueTest = ::testing::Test;

TEST_F(GameValueTest, UnknownMapHasSafeValues) {
  EXPECT_EQ(GameValue::GetMapLevelCount(3), 0);
  EXPECT_TRUE(GameValue::IsMapLastLevel(3, 0));  // no levels: nothing comes after
  EXPECT_EQ(GameValue::GetMapEnemiesStartCount(3), 0);
  EXPECT_EQ(GameValue::GetMapMaxEnemiesCount(3), 8);
}

TEST_F(GameValueTest, LastLevelBoundary) {
  GameValue::SetMapLevelCount(2, 40);
  struct Case {
    int level;
    bool last;
  };
  // With 40 levels, 39 still has a successor; 41, past the end, counts as last too.
  for (const Case c : {Case{1, false}, Case{39, false}, Case{40, true}, Case{41, true}}) {
    EXPECT_EQ(GameValue::IsMapLastLevel(2, c.level), c.last) << c.level;
  }
  EXPECT_EQ(GameValue::GetMapLevelCount(1), 0);  // the other maps are untouched
}

TEST_F(GameValueTest, TablesKeepTheirOwnValues) {
  GameValue::SetMapEnemiesStartCount(4, 6);
  GameValue::SetMapMaxEnemiesCount(4, 0);  // a set 0 is a real limit, not "unset"
  EXPECT_EQ(GameValue::GetMapEnemiesStartCount(4), 6);
  EXPECT_EQ(GameValue::GetMapMaxEnemiesCount(4), 0);
  EXPECT_EQ(GameValue::GetMapLevelCount(4), 0);
}

TEST_F(GameValueTest, ResetRestoresInitialValues) {
  // Each value is first moved off its initial one, so the checks can tell a real reset from no
  // change. The limit must come back as the default 8, not the 3 set here.
  GameValue::s_CurrentSceneName = "sence_03";
  GameValue::moneyPerTimeLeft = 50;
  GameValue::staus = GameStatu::InGame;
  GameValue::SetMapLevelCount(1, 10);
  GameValue::SetMapMaxEnemiesCount(1, 3);
  GameValue::ResetForTests();
  EXPECT_EQ(GameValue::s_CurrentSceneName, "");
  EXPECT_EQ(GameValue::moneyPerTimeLeft, 5);
  EXPECT_EQ(GameValue::staus, GameStatu::Init);
  EXPECT_TRUE(GameValue::MapLevels.empty());
  EXPECT_EQ(GameValue::GetMapMaxEnemiesCount(1), 8);
}

}  // namespace
}  // namespace game
