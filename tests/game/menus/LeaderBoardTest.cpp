// The leaderboard window: medals and heads on its rows, tabs while a board is still loading,
// rows reused from board to board, and the player's own row.
#include <gtest/gtest.h>

#include "game/menus/LeaderBoardItem.h"
#include "game/ui/ResourceManager.h"
#include "game/ui/UIWindowPanel.h"
#include "tests/game/menus/MenuWindowsFixture.h"

namespace game {
namespace {

using testutil::kHeadShotsBoard;
using testutil::kKillsBoard;

// Drives the leaderboard window against a fake platform that holds each board's scores back until
// AnswerBoard is called, so a test can look at the window before and after the data comes. Tests
// sign in and fill the boards first, because opening the window is what reports the player's
// totals and asks for scores. OpenBoard keeps the window in board, which ShownRows, Loading and
// Covered then read, so it has to be called before them.
class LeaderBoardTest : public testutil::MenuWindowsTest {
 protected:
  // Opened as the hub opens it: pushed, then the headshots tab; the next frame starts it.
  LeaderBoard* OpenBoard() {
    board = Open<LeaderBoard>(UIType::LeaderBoard);
    // Open may give null; skipping the click lets the caller's assertion report that instead of a
    // crash here.
    if (board) board->OnClickHeadShotBtn();
    Frames(1);
    return board;
  }
  std::vector<LeaderBoardItem*> ShownRows() const {
    std::vector<LeaderBoardItem*> out;
    // Rows stay in the list when a shorter board hides them, so the active flag tells which ones
    // are on show.
    for (auto& r : board->Rows())
      if (r && r->gameObject()->activeSelf()) out.push_back(r.get());
    return out;
  }
  bool Loading() const { return Shown(board, "DownLoadLeaderBoardTips"); }
  // A tab's first child dims it while its board is not on show.
  bool Covered(const char* tab) const {
    auto* cover = In(board, tab)->transform()->GetChild(0)->gameObject();
    return cover->GetComponent<engine::Image>()->enabled();
  }

  LeaderBoard* board = nullptr;
};

// A digit counts as its value and another character as its code, modulo the number of heads, and a
// result of 0 becomes 1. With 5 heads '7' gives 7 % 5 = 2; with 12, 'x' is 120 and 120 % 12 = 0,
// so head 1. A character outside ASCII counts as '?', an empty id gives 1, and no heads at all
// give 0.
TEST(LeaderBoardItemHeads, TheLastCharacterOfTheIdPicksTheHead) {
  struct Case {
    const char* id;
    int count, head;
  } cases[] = {
      {"p7", 12, 7}, {"p7", 5, 2},  {"pa", 12, 97 % 12},         {"pa", 5, 97 % 5},
      {"p0", 12, 1}, {"px", 12, 1}, {"p\xc3\xbc", 12, '?' % 12}, {"", 12, 1},
      {"p7", 0, 0},
  };
  for (auto& c : cases)
    EXPECT_EQ(LeaderBoardItem::HeadIndexForId(c.id, c.count), c.head) << c.id << " of " << c.count;
}

TEST_F(LeaderBoardTest, TheTopThreeWearMedalsAndEveryRowHasItsHead) {
  SignIn();
  auto& archive = ArchiveData::GetInstance();
  archive.SetKillNum(321);
  archive.SetHeadshotNum(45);
  archive.SetSelfName("Local Hero");
  archive.SetSelfHeadSpriteIndex(5);
  // Scores fall by ten per place, which lets the loop below expect 90 - 10 * i. The last entry is
  // the signed-in player.
  platform.boards[kHeadShotsBoard] = {{"q7", 90}, {"qa", 80}, {"q0", 70}, {platform.userId, 60}};
  platform.players = {{"q7", "Seven"}, {"qa", "Ay"}, {"q0", "Zero"}, {platform.userId, "Me"}};
  ASSERT_NE(OpenBoard(), nullptr);
  // Opening the window sends the stored totals to both boards, before any scores have come back.
  EXPECT_EQ(platform.Count("report:" + std::string(kKillsBoard) + ":321"), 1);
  EXPECT_EQ(platform.Count("report:" + std::string(kHeadShotsBoard) + ":45"), 1);
  platform.AnswerBoard(kHeadShotsBoard);

  auto& res = ResourceManager::GetInstance();
  ASSERT_EQ(res.GetHeadSprites().size(), 12u) << "the painted heads";
  const auto rows = ShownRows();
  ASSERT_EQ(rows.size(), 4u);
  // The first three heads come from the last character of the id, where 'a' is 97 and 97 % 12 = 1.
  // The player's own row takes the stored head 5 instead.
  const std::string heads[] = {res.GetHeadSprite(7), res.GetHeadSprite(97 % 12),
                               res.GetHeadSprite(1), res.GetHeadSprite(5)};
  const char* names[] = {"Seven", "Ay", "Zero", "Me"};
  for (int i = 0; i < 4; ++i) {
    auto* row = rows[static_cast<std::size_t>(i)];
    const int rank = i + 1;
    EXPECT_EQ(TextOf(row, "Text_Rank"), std::to_string(rank));
    EXPECT_EQ(TextOf(row, "Text_Name"), names[i]);
    EXPECT_EQ(TextOf(row, "Text_KillNum"), std::to_string(90 - 10 * i));
    EXPECT_EQ(Shown(row, "Image_Rank"), rank <= 3) << rank;
    if (rank <= 3) {
      EXPECT_EQ(In<engine::Image>(row, "Image_Rank")->sprite,
                "LeaderBoard/Rank/Rank" + std::to_string(rank));
    }
    EXPECT_EQ(In<engine::Image>(row, "Image_Head")->sprite, heads[i]) << rank;
  }
  EXPECT_TRUE(Shown(board, "SelfRankItem"));
  EXPECT_EQ(TextOf(board, "Text_SelfRank"), "4");
  // The player's own line shows the stored name and count, not the "Me" and 60 that the board
  // holds for the same player.
  EXPECT_EQ(TextOf(board, "Text_SelfName"), "Local Hero");
  EXPECT_EQ(TextOf(board, "Text_SelfKillNum"), "45");
  EXPECT_EQ(TextOf(board, "Text_Title"), "Headshots");
  EXPECT_EQ(In<engine::Image>(board, "Image_TitleImage")->sprite,
            "LeaderBoard/LeaderBoardTitleImg/HeadShot");
}

TEST_F(LeaderBoardTest, ASecondBoardStillLoadingShowsTheTipAndThenItselfWithoutAClick) {
  SignIn();
  platform.FillBoard(kKillsBoard, 3);
  // FillBoard's last number is the score just above the first place, so the top row shows 50 - 1 =
  // 49.
  platform.FillBoard(kHeadShotsBoard, 5, 50);
  ASSERT_NE(OpenBoard(), nullptr);
  EXPECT_TRUE(Loading());
  EXPECT_TRUE(board->SpinnerTurning());
  // The kills arrive first; the headshots tab on show keeps waiting.
  platform.AnswerBoard(kKillsBoard);
  EXPECT_TRUE(Loading());
  EXPECT_TRUE(ShownRows().empty());

  // The kills have already arrived, so this tab fills at once and the tip goes away.
  Click(board, "GloabalKillShotBtn");
  EXPECT_FALSE(Loading());
  EXPECT_FALSE(board->SpinnerTurning());
  EXPECT_EQ(ShownRows().size(), 3u);
  EXPECT_EQ(TextOf(board, "Text_Title"), "Kills");
  EXPECT_FALSE(Covered("GloabalKillShotBtn"));
  EXPECT_TRUE(Covered("GloabalHeadShotBtn"));

  Click(board, "GloabalHeadShotBtn");
  EXPECT_TRUE(Loading());
  EXPECT_TRUE(board->SpinnerTurning());
  EXPECT_TRUE(ShownRows().empty());
  EXPECT_FALSE(Shown(board, "SelfRankItem"));
  RunFor(1.0);
  EXPECT_NE(In(board, "Image_Spinner")->transform()->localRotation, glm::quat(1, 0, 0, 0))
      << "the spinner turns";

  // No click follows: the answer itself has to fill the tab that was left waiting.
  platform.AnswerBoard(kHeadShotsBoard);
  EXPECT_FALSE(Loading());
  EXPECT_FALSE(board->SpinnerTurning());
  const auto rows = ShownRows();
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(TextOf(rows[0], "Text_KillNum"), "49");
  EXPECT_EQ(board->CurrentType(), LeaderBoardType::HeadShot);
}

TEST_F(LeaderBoardTest, TwelveEntriesAfterTwentyReuseTheFirstRowsAndHideTheRest) {
  SignIn();
  platform.FillBoard(kKillsBoard, 20);
  platform.FillBoard(kHeadShotsBoard, 12, 500);
  ASSERT_NE(OpenBoard(), nullptr);
  platform.AnswerBoard(kKillsBoard);
  platform.AnswerBoard(kHeadShotsBoard);
  board->OnClickKillBtn();
  ASSERT_EQ(board->Rows().size(), 20u);
  // The row pointers are kept to prove that the shorter board refills the same objects in the same
  // order.
  std::vector<LeaderBoardItem*> made;
  for (auto& r : board->Rows()) made.push_back(r.get());
  EXPECT_EQ(ShownRows().size(), 20u);

  board->OnClickHeadShotBtn();
  ASSERT_EQ(board->Rows().size(), 20u) << "no rows made or lost";
  for (std::size_t i = 0; i < 20; ++i) {
    auto* row = board->Rows()[i].get();
    EXPECT_EQ(row, made[i]) << i;
    EXPECT_EQ(row->gameObject()->activeSelf(), i < 12) << i;
    if (i < 12) {
      EXPECT_EQ(row->Rank(), static_cast<int>(i) + 1);
      // Scores count down from 499 in row 0 to 488 in row 11.
      EXPECT_EQ(row->Value(), 500 - static_cast<std::int64_t>(i) - 1);
    } else {
      EXPECT_EQ(TextOf(row, "Text_Name"), "") << "a hidden row keeps no text";
    }
  }
}

TEST_F(LeaderBoardTest, APlayerOffTheBoardGetsDashesAndASignedOutOneOnlyTheSpinner) {
  SignIn();
  ArchiveData::GetInstance().SetKillNum(7);
  ArchiveData::GetInstance().SetSelfName("Rookie");
  platform.FillBoard(kKillsBoard, 3);
  // The platform does not know p2: the row stays, in its place, without a name.
  platform.players.erase(platform.players.begin() + 1);
  ASSERT_NE(OpenBoard(), nullptr);
  board->OnClickKillBtn();
  platform.AnswerBoard(kKillsBoard);
  // The signed-in player is not among p1 to p3, so there is no rank to show, while the name and
  // count still come from the store.
  EXPECT_EQ(TextOf(board, "Text_SelfRank"), "--");
  EXPECT_EQ(TextOf(board, "Text_SelfName"), "Rookie");
  EXPECT_EQ(TextOf(board, "Text_SelfKillNum"), "7");
  const auto rows = ShownRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(TextOf(rows[1], "Text_Name"), "---");
  EXPECT_EQ(TextOf(rows[2], "Text_Name"), "Player 3");
  // The default top is 1000, so third place has 1000 - 3 = 997; the nameless second row has not
  // moved it up.
  EXPECT_EQ(TextOf(rows[2], "Text_KillNum"), "997");
  ui->Pop();

  // A fresh window for a signed-out player: nothing reported or loaded, the spinner turns.
  engine::Destroy(board->Panel()->gameObject());
  Frames(1);
  platform.signedIn = false;
  // Clears what the first window asked for, so that the emptiness check below covers the
  // signed-out window alone.
  platform.calls.clear();
  ASSERT_NE(OpenBoard(), nullptr);
  RunFor(0.5);
  // front() is evaluated only when the expectation fails, that is, when calls has an entry.
  EXPECT_TRUE(platform.calls.empty()) << platform.calls.front();
  EXPECT_TRUE(Loading());
  EXPECT_TRUE(board->SpinnerTurning());
}

}  // namespace
}  // namespace game
