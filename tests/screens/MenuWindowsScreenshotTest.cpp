// The profile (info panel, head picker, weapon list) and the leaderboard drawn through the GL
// renderer at 720p, in English and in Chinese. Checked by pixel statistics; the pictures stay
// in the test's folder, and with NF_SHOT_COPIES set they are also copied there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "app/GameApp.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "game/data/ArchiveData.h"
#include "game/data/WeaponManager.h"
#include "game/frame/LoadingOnces.h"
#include "game/menus/LeaderBoard.h"
#include "game/menus/LeaderBoardItem.h"
#include "game/menus/SelfProfile.h"
#include "game/services/PlayGamesServicesManager.h"
#include "game/ui/GameUtility.h"
#include "tests/game/menus/MenuWindowsFixture.h"
#include "tests/screens/WindowShots.h"
#include "tests/screens/WorldShots.h"
#include "tests/support/WorldFixture.h"

namespace {

using worldshots::kH;
using worldshots::kW;
using worldshots::Px;

using WindowBox = windowshots::Box;
using windowshots::Colours;
using windowshots::Ink;
using windowshots::Where;

// Opens the profile and the leaderboard from their prefabs on a hand-made canvas and judges the
// pictures by how many colours, how much ink or how much change a named child's rectangle holds.
// SetUp registers the components, chooses the language, creates the manager objects and fills the
// archive; each test then uses Make to instantiate a window and Shot to run frames and draw it.
// Where turns a child's name into the box to measure, so the checks follow the layout instead of
// fixed coordinates. Both tests run once for each language parameter.
class MenuWindowScreens : public testsupport::WorldFixture,
                          public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    worldshots::NeedWindow();
    // A skip or fatal failure inside NeedWindow returns only from that helper, so SetUp has to
    // look for it and stop by itself.
    if (IsSkipped() || HasFatalFailure()) return;
    app::GameApp::RegisterAllComponents();
    engine::Canvas::SetScreenSize(kW, kH);
    // Set before the first frame below, which is when the language is picked; a later override
    // would miss it.
    engine::Application::SetSystemLanguageOverride(Chinese() ? "ChineseSimplified" : "English");
    engine::GameObject::Create("LoadingOnces")->AddComponent<game::LoadingOnces>();
    engine::GameObject::Create("GameUtility")->AddComponent<game::GameUtility>();
    services = engine::GameObject::Create("PlayGamesServicesManager")
                   ->AddComponent<game::PlayGamesServicesManager>();
    engine::GameObject::Create("WeaponManager")->AddComponent<game::WeaponManager>();
    auto* c = engine::GameObject::Create("Canvas");
    // The windows are laid out in 1334x750 units while the picture is kW by kH, so the scaler fits
    // one to the other.
    c->AddComponent<engine::CanvasScaler>()->referenceResolution = {1334, 750};
    c->AddComponent<engine::Canvas>();
    canvas = c;
    Frames(1);  // the run flags pick the language
    auto& archive = game::ArchiveData::GetInstance();
    // Written before a test calls Make, so the profile finds these values when it opens; 1287 is
    // the kill number whose ink is checked later.
    archive.SetSelfName(Chinese() ? "雪狼突击手" : "Snow Wolf");
    archive.SetSelfHeadSpriteIndex(4);
    archive.SetKillNum(1287);
    archive.SetHeadshotNum(342);
    archive.SetGrenadeNum(3);
  }
  // The parameter is a const char*, so it is wrapped in a string to compare text and not
  // addresses.
  static bool Chinese() { return std::string(GetParam()) == "zh"; }

  // Records a missing prefab without ending the test, so callers assert the result before using
  // it.
  engine::GameObject* Make(const std::string& path) {
    auto* obj = engine::Resources::Instantiate(path, canvas->transform());
    EXPECT_NE(obj, nullptr) << path;
    return obj;
  }
  // The two frames let changes made just before the call reach the picture. The suffix keeps the
  // languages apart: "profile" and "profile-zh".
  engine::Pixmap Shot(const std::string& name) {
    Frames(2);
    const std::string file = name + (Chinese() ? "-zh" : "");
    return windowshots::ShotWithCopy("menu", file);
  }

  game::PlayGamesServicesManager* services = nullptr;
  engine::GameObject* canvas = nullptr;
};

TEST_P(MenuWindowScreens, TheProfileItsHeadPickerAndItsWeaponList) {
  auto* obj = Make("UIInterface/SelfProfile");
  ASSERT_NE(obj, nullptr);
  auto* profile = obj->GetComponent<game::SelfProfile>();
  profile->OnPlaneEnable();
  const engine::Pixmap info = Shot("profile");
  EXPECT_GT(Colours(info, Where(obj, "Image_SelfHead")), 40) << "a painted head, not a box";
  EXPECT_GT(Ink(info, Where(obj, "Text_GlobalKillNum")), 150) << "1287";
  EXPECT_GT(Ink(info, Where(obj, "Text_Title")), 150);
  EXPECT_GT(Ink(info, Where(obj, "btn_signin")), 150);

  profile->OnClickChangeHeadBtn();
  const engine::Pixmap picker = Shot("headpicker");
  const WindowBox grid = Where(obj, "GridLayoutGroup_HeadImageContainer");
  EXPECT_GT(Colours(picker, grid), 300) << "twelve different heads";
  EXPECT_GT(worldshots::Changed(info, picker, grid.lo, grid.hi), 20000);

  // Goes back from the head picker to the info panel first, so the weapon list is opened from the
  // same state that the info picture shows.
  profile->ShowSelfInfoPlane();
  profile->OnClickWeaponsBtn();
  const engine::Pixmap list = Shot("weaponlist");
  const WindowBox cells = Where(obj, "WeaponScroll");
  EXPECT_GT(worldshots::Changed(info, list, cells.lo, cells.hi), 20000);
  EXPECT_GT(Ink(list, Where(obj, "WeaponItem1")), 200) << "the first gun's picture and name";
}

TEST_P(MenuWindowScreens, TheLeaderboardWithMedalsHeadsAndTheOwnRow) {
  // Stands in for the online boards and is set up before the window exists. The scores run from
  // 2210 down to 288, with the player's own 342 third, the same number SetUp stores as headshots.
  game::testutil::BoardsPlatform platform;
  platform.signedIn = true;
  platform.boards[game::testutil::kHeadShotsBoard] = {
      {"a17", 2210}, {"b2a", 1865}, {platform.userId, 342}, {"c33", 320}, {"d4z", 288}};
  platform.players = {{"a17", "Ironclad"},
                      {"b2a", "灰狐"},
                      {platform.userId, "Me"},
                      {"c33", "Night Owl"},
                      {"d4z", "Kestrel"}};
  auto* obj = Make("UIInterface/LeaderBoard");
  ASSERT_NE(obj, nullptr);
  auto* board = obj->GetComponent<game::LeaderBoard>();
  board->OnClickHeadShotBtn();
  Frames(1);
  // The board's answer is delivered by hand, after the click and one frame have given the window
  // time to ask for it.
  platform.AnswerBoard(game::testutil::kHeadShotsBoard);
  const engine::Pixmap shot = Shot("leaderboard");
  // Fatal, because rows 0 and 1 are indexed below.
  ASSERT_GE(board->Rows().size(), 5u);
  auto* first = board->Rows()[0]->gameObject();
  EXPECT_GT(Colours(shot, Where(first, "Image_Rank")), 25) << "a medal";
  EXPECT_GT(Colours(shot, Where(first, "Image_Head")), 40) << "a head";
  EXPECT_GT(Ink(shot, Where(obj, "Text_SelfName")), 150);
  EXPECT_GT(Ink(shot, Where(obj, "Text_Title")), 150);
  // This name is Chinese in both runs, so the English one also has to draw such characters.
  EXPECT_GT(Ink(shot, Where(board->Rows()[1]->gameObject(), "Text_Name")), 60) << "灰狐";
}

// The generator names each case after its parameter, so a run ends in /en or /zh and not in an
// index.
INSTANTIATE_TEST_SUITE_P(Languages, MenuWindowScreens, ::testing::Values("en", "zh"),
                         [](const auto& param) { return std::string(param.param); });

}  // namespace
