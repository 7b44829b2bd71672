// The hub's leaderboard and profile buttons: what they open, and a sign-in instead of the
// leaderboard for a signed-out player.
#include <gtest/gtest.h>

#include "engine/res/Resources.h"
#include "engine/ui/InputField.h"
#include "game/menus/MapChoosePlane.h"
#include "game/ui/ResourceManager.h"
#include "tests/game/menus/MenuWindowsFixture.h"

namespace game {
namespace {

// Puts the map screen under the base fixture's canvas, clicks its buttons and checks which window
// is current afterwards. SetUp fills hub before each test, and windows opened by a click are
// looked up by type. The rank test needs two clicks, since the first one only starts the sign-in;
// the profile test follows a head sprite from the store to both screens.
class HubWindowsTest : public testutil::MenuWindowsTest {
 protected:
  void SetUp() override {
    MenuWindowsTest::SetUp();
    auto* obj =
        engine::Resources::Instantiate("UIInterface/MapChoosePlane", canvasObj->transform());
    ASSERT_NE(obj, nullptr);
    hub = obj->GetComponent<MapChoosePlane>();
    Frames(1);
  }
  // Null both when no window of the type is found and when its script is not a W, so callers
  // assert on the result before using it.
  template <class W>
  W* Window(UIType type) {
    return dynamic_cast<W*>(UIWindowManager::GetInstance().FindWindow(type));
  }
  MapChoosePlane* hub = nullptr;
};

TEST_F(HubWindowsTest, TheRankButtonSignsInFirstAndThenOpensTheHeadshotsBoard) {
  Click(hub, "Button_Rank");
  EXPECT_EQ(platform.Count("signIn"), 1);
  EXPECT_EQ(ui->GetCurrentUIType(), UIType::UnKnown) << "no window before the sign-in";
  // The sign-in is answered in a later frame, not inside the click.
  Frames(2);
  ASSERT_TRUE(services->Authenticated());

  Click(hub, "Button_Rank");
  auto* board = Window<LeaderBoard>(UIType::LeaderBoard);
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(ui->GetCurrentUIType(), UIType::LeaderBoard);
  EXPECT_EQ(board->CurrentType(), LeaderBoardType::HeadShot);
  EXPECT_EQ(TextOf(board, "Text_Title"), "Headshots");
  EXPECT_TRUE(Shown(board, "DownLoadLeaderBoardTips"));
  // Both boards are requested, once each, although only the headshots tab is on show.
  Frames(1);
  EXPECT_EQ(platform.Count("scores:" + std::string(testutil::kKillsBoard)), 1);
  EXPECT_EQ(platform.Count("scores:" + std::string(testutil::kHeadShotsBoard)), 1);
}

TEST_F(HubWindowsTest, TheProfileButtonOpensTheProfileReadyWithTheStoredNameAndHead) {
  ArchiveData::GetInstance().SetSelfName("Hub Hero");
  ArchiveData::GetInstance().SetSelfHeadSpriteIndex(3);
  // The hub already started in SetUp, so it has to read the changed name and head again.
  hub->InitSelfInfo();
  EXPECT_EQ(In<engine::Image>(hub, "Image_Head")->sprite,
            ResourceManager::GetInstance().GetHeadSprite(3));
  Click(hub, "Button_SelfInfo");
  auto* profile = Window<SelfProfile>(UIType::SelfProfile);
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(ui->GetCurrentUIType(), UIType::SelfProfile);
  EXPECT_EQ(In<engine::InputField>(profile, "InputField_SelfNameInputField")->text(), "Hub Hero");
  EXPECT_EQ(In<engine::Image>(profile, "Image_SelfHead")->sprite,
            ResourceManager::GetInstance().GetHeadSprite(3));
  // A head picked in the profile shows on the hub too.
  services->ChangeHeadIconIndex(8);
  EXPECT_EQ(In<engine::Image>(hub, "Image_Head")->sprite,
            ResourceManager::GetInstance().GetHeadSprite(8));
  Click(profile, "Button_Close");
  EXPECT_EQ(ui->GetCurrentUIType(), UIType::UnKnown);
}

}  // namespace
}  // namespace game
