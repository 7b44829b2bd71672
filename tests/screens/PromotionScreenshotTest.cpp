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
#include "tests/screens/WorldShots.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldFixture.h"

namespace {

using worldshots::kH;
using worldshots::kW;
using worldshots::Px;

struct PromoBox {
  glm::ivec2 lo, hi;
};

class PromotionScreens : public testsupport::WorldFixture,
                         public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    worldshots::NeedWindow();
    if (IsSkipped() || HasFatalFailure()) return;
    app::GameApp::RegisterAllComponents();
    engine::Canvas::SetScreenSize(kW, kH);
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
    Frames(1);
    RunFor(0.3);  // the built-in document applied and the catalogue rebuilt
  }
  static bool Chinese() { return std::string(GetParam()) == "zh"; }

  engine::GameObject* Make(const std::string& path) {
    auto* obj = engine::Resources::Instantiate(path, canvas->transform());
    EXPECT_NE(obj, nullptr) << path;
    return obj;
  }
  engine::Pixmap Shot(const std::string& name) {
    Frames(2);
    const std::string file = name + (Chinese() ? "-zh" : "");
    engine::Pixmap img = worldshots::DrawWorld("promo", file);
    if (const char* dir = std::getenv("NF_SHOT_COPIES")) {
      std::filesystem::create_directories(dir);
      engine::SavePng((std::filesystem::path(dir) / (file + ".png")).string(), img);
    }
    return img;
  }
  static PromoBox Where(engine::GameObject* root, const std::string& name) {
    auto* obj = game::GameUtility::FindDeepChild(root, name);
    EXPECT_NE(obj, nullptr) << name;
    if (!obj) return {{0, 0}, {1, 1}};
    const glm::vec4 r = engine::RectLayout::Of(*obj->transform()).Bounds();
    return {{static_cast<int>(r.x), static_cast<int>(r.y)},
            {static_cast<int>(r.x + r.z), static_cast<int>(r.y + r.w)}};
  }
  // Distinct colours (16 levels a channel): a painted icon has many, a flat box few.
  static int Colours(const engine::Pixmap& img, PromoBox b) {
    std::set<int> seen;
    for (int y = std::max(b.lo.y, 0); y < std::min(b.hi.y, kH); ++y)
      for (int x = std::max(b.lo.x, 0); x < std::min(b.hi.x, kW); ++x) {
        const glm::ivec3 p = Px(img, x, y) / 16;
        seen.insert(p.r * 256 + p.g * 16 + p.b);
      }
    return static_cast<int>(seen.size());
  }
  // Pixels much brighter than the box's darkest: the ink of a text on a dark plate.
  static int Ink(const engine::Pixmap& img, PromoBox b) {
    float lo = 255;
    for (int y = b.lo.y; y < b.hi.y; ++y)
      for (int x = b.lo.x; x < b.hi.x; ++x) lo = std::min(lo, worldshots::Luma(Px(img, x, y)));
    int n = 0;
    for (int y = b.lo.y; y < b.hi.y; ++y)
      for (int x = b.lo.x; x < b.hi.x; ++x) n += worldshots::Luma(Px(img, x, y)) > lo + 90;
    return n;
  }

  testsupport::TempDir data{"nf-promo-shots"};
  engine::GameObject* canvas = nullptr;
};

TEST_P(PromotionScreens, TheRecommendedGamePanelOverTheMapScreen) {
  auto* hub = Make("UIInterface/MapChoosePlane");
  ASSERT_NE(hub, nullptr);
  auto* panelObj = game::GameUtility::FindDeepChild(hub, "AdHighlyRecommented");
  ASSERT_NE(panelObj, nullptr);
  Frames(1);
  auto* panel = panelObj->GetComponent<game::AdHighlyRecommented>();
  panel->CheckIsShowAdHighlyRecommented(true);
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
  ASSERT_TRUE(icon->ShownGame());
  const engine::Pixmap first = Shot("promo-icon");
  auto* obj = icon->gameObject();
  EXPECT_GT(Colours(first, Where(obj, "Image_Icon")), 30);
  EXPECT_GT(Ink(first, Where(obj, "Text_GameName")), 60);
  EXPECT_GT(Ink(first, Where(obj, "Image_Ads")), 20) << "the AD badge";
  RunFor(5.0);
  const engine::Pixmap second = Shot("promo-icon-next");
  const PromoBox box = Where(obj, "Image_Icon");
  EXPECT_GT(worldshots::Changed(first, second, box.lo, box.hi), 2000) << "the next game";
}

TEST_P(PromotionScreens, TheLoadingScreensButton) {
  auto* loading = Make("UIInterface/Loading");
  ASSERT_NE(loading, nullptr);
  auto* button = game::GameUtility::FindDeepChild(loading, "HighRecommentInLoading");
  ASSERT_NE(button, nullptr);
  const engine::Pixmap img = Shot("promo-loading");
  EXPECT_GT(Colours(img, Where(button, "Image_Icon")), 30);
  EXPECT_GT(Ink(img, Where(button, "Text_Name")), 150);
  EXPECT_GT(Ink(img, Where(button, "Text_Hint")), 60);
}

INSTANTIATE_TEST_SUITE_P(Languages, PromotionScreens, ::testing::Values("en", "zh"),
                         [](const auto& param) { return std::string(param.param); });

}  // namespace
