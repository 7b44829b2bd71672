// The level panel: mode grids, locked cells, the stored choices and the jump to the next level.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/menus/HubTestFixture.h"

namespace game {
namespace {

using testutil::HubTest;

// Turns a button list into plain names so a failed comparison prints readable text; an empty
// reference becomes "<gone>" and shows up as a mismatch instead of being dereferenced.
std::vector<std::string> Names(const std::vector<engine::Ref<MapChooseBtn>>& list) {
  std::vector<std::string> out;
  for (auto& b : list) out.push_back(b ? b->Mapname() : "<gone>");
  return out;
}

// With nothing stored, opening the panel has to choose everything itself: the mode, its first map
// and the level. ChooseMapBtn9 is expected in both the Team and the Normal list, so a map may
// belong to more than one mode.
TEST_F(HubTest, FreshArchiveOpensTeamModeOnItsFirstMapWithOnlyLevelOneOpen) {
  MakeHub();
  auto* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->CurrentGameType(), GameType::Team);
  EXPECT_EQ(Names(panel->MapList(GameType::Team)),
            (std::vector<std::string>{"ChooseMapBtn1", "ChooseMapBtn2", "ChooseMapBtn3",
                                      "ChooseMapBtn9"}));
  EXPECT_EQ(Names(panel->MapList(GameType::Normal)),
            (std::vector<std::string>{"ChooseMapBtn4", "ChooseMapBtn5", "ChooseMapBtn6",
                                      "ChooseMapBtn9"}));
  EXPECT_EQ(Names(panel->MapList(GameType::Defuse)),
            (std::vector<std::string>{"ChooseMapBtn7", "ChooseMapBtn8"}));
  EXPECT_TRUE(panel->MapList(GameType::Zombie).empty());
  EXPECT_TRUE(Find("MapGrid_Team")->activeSelf());
  EXPECT_FALSE(Find("MapGrid")->activeSelf());
  EXPECT_FALSE(Find("MapGrid_Defuse")->activeSelf());

  EXPECT_TRUE(MapButton(1)->IsSelected());
  EXPECT_FALSE(MapButton(2)->IsSelected());
  auto& gc = GameConst::GetInstance();
  EXPECT_EQ(gc.currentMapName, "ChooseMapBtn1");
  EXPECT_EQ(gc.currentMapLevel, 1);
  // The default choice is written back to the archive as well as to GameConst, so simply opening
  // the panel already stores a map for the mode.
  EXPECT_EQ(ArchiveData::GetInstance().GetChooseMapName(GameType::Team), "ChooseMapBtn1");
  EXPECT_EQ(CellsOn(), std::vector<int>{1});
  // Asserted rather than expected, because the checks below reach for cell 40.
  ASSERT_EQ(panel->LevelCells().size(), 40u);
  EXPECT_FALSE(Cell(1)->IsLocked());
  EXPECT_TRUE(Cell(2)->IsLocked());
  EXPECT_TRUE(Cell(40)->IsLocked());
  // A locked cell still carries its label, built as map number, dash, level.
  EXPECT_EQ(Cell(40)->LevelText()->text, "1-40");
}

// The reached level is inclusive: with 5 stored, cells 1 to 5 are open and 6 to 40 are locked. The
// progress goes into the archive before the hub is built, and it belongs to ChooseMapBtn3 only, so
// that map has to be pressed before the cells show it.
TEST_F(HubTest, ProgressFiveOpensCellsOneToFiveAndLocksTheRest) {
  ArchiveData::GetInstance().SetMapLevel("ChooseMapBtn3", 5, GameType::Team);
  MakeHub();
  OpenPanel();
  Click("ChooseMapBtn3");
  for (int i = 1; i <= 40; ++i) {
    auto* cell = Cell(i);
    ASSERT_NE(cell, nullptr) << i;
    const bool open = i <= 5;
    EXPECT_EQ(cell->IsLocked(), !open) << i;
    EXPECT_EQ(cell->MapToggle()->interactable, open) << i;
    EXPECT_EQ(cell->Star()->color, open ? MapLevelToggle::kGoldStar : MapLevelToggle::kGreyStar)
        << i;
    EXPECT_EQ(cell->Background()->sprite,
              open ? "UIInterface/MapLevel/CellUnlocked" : "UIInterface/MapLevel/CellLocked");
  }
  EXPECT_EQ(Cell(5)->LevelText()->text, "3-5");
  // Choosing a map also turns on its highest open level, here 5, and makes it current without a
  // press on the cell.
  EXPECT_EQ(CellsOn(), std::vector<int>{5});
  EXPECT_EQ(GameConst::GetInstance().currentMapLevel, 5);

  // A locked cell refuses the player; an open one becomes the current level.
  Cell(9)->MapToggle()->Click();
  // Still 5: the press on locked cell 9 must not reach the stored level.
  EXPECT_EQ(GameConst::GetInstance().currentMapLevel, 5);
  Cell(2)->MapToggle()->Click();
  EXPECT_EQ(GameConst::GetInstance().currentMapLevel, 2);
  EXPECT_EQ(CellsOn(), std::vector<int>{2});
  EXPECT_EQ(GameConst::GetInstance().currentMapName, "ChooseMapBtn3");
  EXPECT_EQ(ArchiveData::GetInstance().GetChooseMapName(GameType::Team), "ChooseMapBtn3");
  EXPECT_FALSE(MapButton(1)->IsSelected());
}

// A next flag selects the last level plus one, a retry flag the last level itself, and with
// neither the reached level wins: last 3 and reached 6 give 6. After level 40 the next would be
// 41, which has no cell, so nothing is turned on and the current level stays at 40.
TEST_F(HubTest, ReturningFromALevelJumpsStraightToTheNextOrSameLevel) {
  struct Case {
    const char* what;
    bool next, retry;
    int lastLevel, reached, wantOn, wantCurrent;
  } cases[] = {
      {"next after 12", true, false, 12, 13, 13, 13},
      {"next after 40 turns nothing on", true, false, 40, 40, 0, 40},
      {"retry 7", false, true, 7, 9, 7, 7},
      {"neither: the reached level", false, false, 3, 6, 6, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs an untouched world and archive, so the fixture is cycled by hand. The calls
    // still pair up, because the framework's own SetUp comes before the first and its TearDown
    // after the last.
    TearDown();
    SetUp();
    ArchiveData::GetInstance().SetMapLevel("ChooseMapBtn2", c.reached, GameType::Team);
    ArchiveData::GetInstance().SetChooseMapName("ChooseMapBtn2", GameType::Team);
    GameConst::GetInstance().currentMapLevel = c.lastLevel;
    // The flags have to exist before MakeHub, since the hub acts on them while it starts.
    auto* once = MakeOnces([&](LoadingOnces& o) {
      o.isToNextLevel = c.next;
      o.isRetryCurrentLevel = c.retry;
      o.currentLevel = c.lastLevel;
    });
    MakeHub();
    // Coming back with a flag opens the panel without a press.
    EXPECT_EQ(hub->IsLevelPanelShown(), c.next || c.retry);
    hub->OnClickMapBtn();
    Settle();
    EXPECT_EQ(GameConst::GetInstance().currentMapName, "ChooseMapBtn2");
    // A wantOn of 0 stands for no cell turned on, hence the empty list.
    EXPECT_EQ(CellsOn(), c.wantOn ? std::vector<int>{c.wantOn} : std::vector<int>{});
    EXPECT_EQ(GameConst::GetInstance().currentMapLevel, c.wantCurrent);
    // The flags are used up by the jump; left set, they would steer a later opening too.
    EXPECT_FALSE(once->isToNextLevel);
    EXPECT_FALSE(once->isRetryCurrentLevel);
  }
}

// Every mode remembers its own map. Normal starts on map 4 and is moved to 6; after a detour
// through Defuse (7) and Team (1) it must come back on 6, not on its first map.
TEST_F(HubTest, ModeButtonsSwitchGridsAndRestoreEachModesLastMap) {
  MakeHub();
  auto* panel = OpenPanel();
  Click("Button_NormalMode");
  EXPECT_EQ(ArchiveData::GetInstance().GetGameType(), GameType::Normal);
  EXPECT_EQ(GameConst::GetInstance().currentGameType, GameType::Normal);
  EXPECT_TRUE(Find("MapGrid")->activeSelf());
  EXPECT_FALSE(Find("MapGrid_Team")->activeSelf());
  EXPECT_EQ(GameConst::GetInstance().currentMapName, "ChooseMapBtn4");
  Click("ChooseMapBtn6");
  EXPECT_EQ(panel->MapName(), "ChooseMapBtn6");
  EXPECT_EQ(Cell(3)->LevelText()->text, "6-3");

  // The current mode's button changes nothing.
  Click("Button_NormalMode");
  // Pressing the active mode again must not reload it, which could drop the choice of map 6.
  EXPECT_EQ(GameConst::GetInstance().currentMapName, "ChooseMapBtn6");
  EXPECT_TRUE(MapButton(6)->IsSelected());

  Click("Button_DefuseMode");
  EXPECT_EQ(GameConst::GetInstance().currentMapName, "ChooseMapBtn7");
  EXPECT_TRUE(Find("MapGrid_Defuse")->activeSelf());
  Click("Button_TeamMode");
  EXPECT_EQ(GameConst::GetInstance().currentMapName, "ChooseMapBtn1");
  Click("Button_NormalMode");
  EXPECT_EQ(GameConst::GetInstance().currentMapName, "ChooseMapBtn6");
  EXPECT_EQ(ArchiveData::GetInstance().GetChooseMapName(GameType::Normal), "ChooseMapBtn6");

  // Only the current mode's button shows its background and the selected colours.
  auto* normal = Find("Button_NormalMode");
  auto* team = Find("Button_TeamMode");
  // The button's background is hidden through its alpha, so the object stays active and can still
  // be pressed.
  EXPECT_EQ(normal->GetComponent<engine::Image>()->color.a, 1.0f);
  EXPECT_EQ(team->GetComponent<engine::Image>()->color.a, 0.0f);
  EXPECT_EQ(normal->GetComponentInChildren<engine::Text>()->color,
            MapLevelPlane::kSelectedStateColor);
  EXPECT_EQ(team->GetComponentInChildren<engine::Text>()->color,
            MapLevelPlane::kUnSelectedStateColor);
}

TEST_F(HubTest, StoredMapOfAnotherModeSelectsNothing) {
  // A Defuse map stored as the Team choice matches no Team button.
  ArchiveData::GetInstance().SetChooseMapName("ChooseMapBtn8", GameType::Team);
  MakeHub();
  auto* panel = OpenPanel();
  // No fallback to the first map happens here: a stored name that matches nothing leaves the map
  // name empty, unlike an archive with no stored name. The loop covers the whole Team list.
  EXPECT_EQ(panel->MapName(), "");
  for (int map : {1, 2, 3, 9}) EXPECT_FALSE(MapButton(map)->IsSelected()) << map;
}

TEST(LevelGridOffset, KeepsTheReachedRowInView) {
  // Eight columns of 72-high cells, 10 top padding, 14 spacing, 350 visible, 436 tall grid.
  const MapLevelPlane::GridMetrics m{8, 72, 10, 14, 350, 436};
  struct Case {
    int reached;
    float offset;
  } cases[] = {
      {1, 0},    // first row
      {8, 0},    // still the first row
      {17, 0},   // third row: y = 72*2 + 10 + 14 = 168, below the 330 threshold
      {33, 76},  // fifth row: y = 288 + 10 + 42 = 340 -> 340 - 72 - 10 = 258, capped at 436-350-10
      {40, 76},
  };
  // Levels 33 and 40 share the fifth row, (40 - 1) / 8 = 4 counted from zero, so both end at the
  // same cap of 76.
  for (auto& c : cases)
    EXPECT_FLOAT_EQ(MapLevelPlane::LevelGridOffset(c.reached, m), c.offset) << c.reached;
  // No fixed columns: no scrolling; a grid shorter than its view stays at the top.
  EXPECT_FLOAT_EQ(MapLevelPlane::LevelGridOffset(40, {0, 72, 10, 14, 350, 436}), 0);
  // Here the cap would be 200 - 350 - 10 = -160; the offset must stop at 0 instead of going
  // negative.
  EXPECT_FLOAT_EQ(MapLevelPlane::LevelGridOffset(40, {8, 72, 10, 14, 350, 200}), 0);
}

TEST_F(HubTest, ReachedLevelFortyScrollsTheGridDown) {
  ArchiveData::GetInstance().SetMapLevel("ChooseMapBtn1", 40, GameType::Team);
  MakeHub();
  auto* panel = OpenPanel();
  auto* grid = panel->LevelGrid();
  ASSERT_NE(grid, nullptr);
  // Only the direction is checked, as the real grid's measures come from its template; the exact
  // offsets are covered by the LevelGridOffset test.
  EXPECT_GT(grid->transform()->rect.anchoredPosition.y, 0.0f);
  EXPECT_EQ(CellsOn(), std::vector<int>{40});
}

TEST_F(HubTest, WideScreenSpreadsTheLevelGridOnce) {
  // Set before the hub is built, so that the panel finds the wide screen when it lays out the
  // grid.
  GameConfig::realScreenWidth = 1800.0f;
  MakeHub();
  auto* panel = OpenPanel();
  auto* grid = panel->LevelGrid();
  EXPECT_TRUE(panel->IsChangedWidth());
  EXPECT_FLOAT_EQ(grid->padding.left, 90.0f);
  EXPECT_FLOAT_EQ(grid->spacing.y, 24.0f);
  // Closing and opening again must leave the padding at 90: the widening applies once, and
  // repeating it would push the cells further on every visit.
  hub->OnClickBcakBtn();
  OpenPanel();
  EXPECT_FLOAT_EQ(grid->padding.left, 90.0f);
}

}  // namespace
}  // namespace game
