// The recommended-game panel over the map screen, the rotating icon button on it and the
// loading screen's button, drawn through the GL renderer at 720p in English and Chinese. Checked
// by pixel statistics; with NF_SHOT_COPIES set the pictures are also copied there.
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
#include "game/frame/LoadingOnces.h"
#include "game/promotion/AdHighlyRecommented.h"
#include "game/promotion/AdsPromotionIcon.h"
#include "game/promotion/PromotionGameManager.h"
#include "game/services/RemoteConfigManager.h"
#include "game/ui/GameUtility.h"
#include "tests/screens/WindowShots.h"
#include "tests/screens/WorldShots.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldFixture.h"

namespace {

using worldshots::kH;
using worldshots::kW;
using worldshots::Px;

using PromoBox = windowshots::Box;
using windowshots::Colours;
using windowshots::Ink;
using windowshots::Where;

// Draws the promotion widgets inside the map screen and the loading screen and checks that their
// pictures and texts are really painted. SetUp points the data path at a temporary folder, creates
// the promotion and remote config managers and runs them until a catalogue of games exists. Each
// test then instantiates a whole screen with Make, finds the widget nested in it, and measures the
// widget's children in the picture from Shot. The widgets take their game from that catalogue, so
// the managers and the waiting time must come before any screen is made.
class PromotionScreens : public testsupport::WorldFixture,
                         public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    worldshots::NeedWindow();
    // Returning here keeps the rest of the setup from running after a skip or failure that
    // NeedWindow raised in its own scope.
    if (IsSkipped() || HasFatalFailure()) return;
    app::GameApp::RegisterAllComponents();
    engine::Canvas::SetScreenSize(kW, kH);
    // Redirected before the managers are created, so what they read or write under the data path
    // belongs to this test and not to an earlier run.
    engine::Application::SetDataPath(data.String());
    engine::Application::SetSystemLanguageOverride(Chinese() ? "ChineseSimplified" : "English");
    engine::GameObject::Create("LoadingOnces")->AddComponent<game::LoadingOnces>();
    engine::GameObject::Create("GameUtility")->AddComponent<game::GameUtility>();
    engine::GameObject::Create("PromotionGameManager")->AddComponent<game::PromotionGameManager>();
    engine::GameObject::Create("RemoteConfigManager")->AddComponent<game::RemoteConfigManager>();
    auto* c = engine::GameObject::Create("Canvas");
    c->AddComponent<engine::CanvasScaler>()->referenceResolution = {1334, 750};
    c->AddComponent<engine::Canvas>();
    canvas = c;
    // The canvas and the managers get their first frame together, before time is run on for the
    // catalogue.
    Frames(1);
    RunFor(0.3);  // the built-in document applied and the catalogue rebuilt
  }
  static bool Chinese() { return std::string(GetParam()) == "zh"; }

  // The new object is parented to the shared canvas, which lays it out and scales it; on failure
  // the null is reported with its path and returned.
  engine::GameObject* Make(const std::string& path) {
    auto* obj = engine::Resources::Instantiate(path, canvas->transform());
    EXPECT_NE(obj, nullptr) << path;
    return obj;
  }
  // Runs two frames before drawing, so the tests need no frame of their own between a change and
  // its picture.
  engine::Pixmap Shot(const std::string& name) {
    Frames(2);
    const std::string file = name + (Chinese() ? "-zh" : "");
    return windowshots::ShotWithCopy("promo", file);
  }

  // A member and not a local of SetUp, so the folder object lives through the test body and
  // TearDown while the data path refers to it.
  testsupport::TempDir data{"nf-promo-shots"};
  engine::GameObject* canvas = nullptr;
};

TEST_P(PromotionScreens, TheRecommendedGamePanelOverTheMapScreen) {
  auto* hub = Make("UIInterface/MapChoosePlane");
  ASSERT_NE(hub, nullptr);
  // The panel is a descendant of the map screen's prefab, so it is searched for by name at any
  // depth instead of being instantiated alone.
  auto* panelObj = game::GameUtility::FindDeepChild(hub, "AdHighlyRecommented");
  ASSERT_NE(panelObj, nullptr);
  Frames(1);
  auto* panel = panelObj->GetComponent<game::AdHighlyRecommented>();
  panel->CheckIsShowAdHighlyRecommented(true);
  // Fatal, because every measurement below needs the panel on screen. The game's name streamed
  // further down is evaluated only if its check fails.
  ASSERT_TRUE(panel->IsShown());
  const engine::Pixmap img = Shot("promo-panel");
  EXPECT_GT(Colours(img, Where(panelObj, "Image_Game")), 40) << "a painted icon, not a box";
  EXPECT_GT(Ink(img, Where(panelObj, "Text_GameName")), 150) << panel->ShownGame()->gameName;
  EXPECT_GT(Ink(img, Where(panelObj, "Text_Title")), 150);
  EXPECT_GT(Ink(img, Where(panelObj, "Button_Download")), 150);
  // The dimming layer darkens the map screen around the panel.
  EXPECT_LT(worldshots::Luma(Px(img, 20, kH / 2)), 40.0f);
}

TEST_P(PromotionScreens, TheRotatingIconButtonOnTheMapScreen) {
  auto* hub = Make("UIInterface/MapChoosePlane");
  ASSERT_NE(hub, nullptr);
  Frames(1);
  RunFor(0.6);  // the attention animation settles
  auto* icon = game::GameUtility::FindDeepChild<game::AdsPromotionIcon>(hub, "AdsPromotionIcon");
  ASSERT_NE(icon, nullptr);
  // Without a game there would be no icon or name to measure, so the test stops here.
  ASSERT_TRUE(icon->ShownGame());
  const engine::Pixmap first = Shot("promo-icon");
  auto* obj = icon->gameObject();
  EXPECT_GT(Colours(first, Where(obj, "Image_Icon")), 30);
  EXPECT_GT(Ink(first, Where(obj, "Text_GameName")), 60);
  EXPECT_GT(Ink(first, Where(obj, "Image_Ads")), 20) << "the AD badge";
  // Long enough for the button to move on to another game, which the comparison with the first
  // picture then has to show.
  RunFor(5.0);
  const engine::Pixmap second = Shot("promo-icon-next");
  // One box serves both pictures, so the count covers the same pixels before and after: more than
  // 2000 of them must differ.
  const PromoBox box = Where(obj, "Image_Icon");
  EXPECT_GT(worldshots::Changed(first, second, box.lo, box.hi), 2000) << "the next game";
}

TEST_P(PromotionScreens, TheLoadingScreensButton) {
  auto* loading = Make("UIInterface/Loading");
  ASSERT_NE(loading, nullptr);
  auto* button = game::GameUtility::FindDeepChild(loading, "HighRecommentInLoading");
  ASSERT_NE(button, nullptr);
  // No waiting beyond Shot's two frames: the button must have its icon, name and hint almost as
  // soon as the loading screen appears.
  const engine::Pixmap img = Shot("promo-loading");
  EXPECT_GT(Colours(img, Where(button, "Image_Icon")), 30);
  EXPECT_GT(Ink(img, Where(button, "Text_Name")), 150);
  EXPECT_GT(Ink(img, Where(button, "Text_Hint")), 60);
}

// Runs the three tests in both languages, six cases in all; the parameter also serves as the case
// name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, PromotionScreens, ::testing::Values("en", "zh"),
                         [](const auto& param) { return std::string(param.param); });

}  // namespace
