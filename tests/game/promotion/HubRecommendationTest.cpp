// The map screen and the recommended-game panel: once at start when the document asks for it
// (not over the loading window, not before the data has come), and after a mission's end.
#include <gtest/gtest.h>

#include <string>

#include "engine/res/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/menus/MapChoosePlane.h"
#include "game/promotion/AdHighlyRecommented.h"
#include "game/ui/GameUIRoot.h"
#include "game/ui/GameUtility.h"
#include "game/ui/UIMainController.h"
#include "tests/game/promotion/PromotionFixture.h"

namespace game {
namespace {

using testutil::PromoDocument;

class HubRecommendationTest : public testutil::PromotionTest {
 protected:
  void SetUp() override {
    PromotionTest::SetUp();
    auto* c = engine::GameObject::Create("Canvas");
    c->AddComponent<engine::Canvas>();
    canvas = c;
    for (const char* layer : {"UIRootBack", "UIRootFront", "UIRootHelp"})
      engine::GameObject::Create(layer, c->transform())->AddComponent<GameUIRoot>();
    ui = engine::GameObject::Create("UIMainController")->AddComponent<UIMainController>();
    engine::GameObject::Create("GameUtility")->AddComponent<GameUtility>();
    MakeCatalogue();
    MakeRemoteConfig();
    Frames(1);
    RunFor(0.3);
  }
  MapChoosePlane* MakeHub() {
    auto* obj = engine::Resources::Instantiate("UIInterface/MapChoosePlane", canvas->transform());
    EXPECT_NE(obj, nullptr);
    panel = GameUtility::FindDeepChild<AdHighlyRecommented>(obj, "AdHighlyRecommented");
    return obj->GetComponent<MapChoosePlane>();
  }
  // A document from elsewhere (one day a server) that asks for the panel at start.
  void StartDocument() {
    config->DealHighlyPromotionMessages(
        PromoDocument({{"Harbor Siege", "org.ninefronts.harborsiege", "HarborSiege.png"}}, 3, 1));
  }
  engine::GameObject* canvas = nullptr;
  UIMainController* ui = nullptr;
  AdHighlyRecommented* panel = nullptr;
};

TEST_F(HubRecommendationTest, TheBuiltInDocumentShowsNoPanelAtStart) {
  MakeHub();
  RunFor(0.5);
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->IsShown());
  EXPECT_FALSE(LoadingOnces::Instance()->isFirstAppShowHighRecommented);
}

TEST_F(HubRecommendationTest, ADocumentAskingForItShowsThePanelOnceWhenItsDataArrives) {
  MakeHub();
  RunFor(0.5);
  StartDocument();
  // The data's event reaches the map screen at once; the panel follows 0.01 s later.
  EXPECT_FALSE(LoadingOnces::Instance()->isFirstAppShowHighRecommented) << "once per run";
  EXPECT_FALSE(panel->IsShown());
  RunFor(0.05);
  EXPECT_TRUE(panel->IsShown());
  panel->HideAdHighlyRecommented();
  RunFor(0.3);
  EXPECT_FALSE(panel->IsShown());
}

TEST_F(HubRecommendationTest, NotOverTheLoadingWindowAndNotBeforeTheDataHasCome) {
  MakeHub();
  RunFor(0.5);
  ASSERT_TRUE(ui->Push(UIType::Loading));
  StartDocument();
  RunFor(0.3);
  EXPECT_FALSE(panel->IsShown());
  EXPECT_TRUE(LoadingOnces::Instance()->isFirstAppShowHighRecommented) << "still pending";
  // Refused data never counts as arrived.
  ui->Clear();
  config->isHighlyRecommentedDataAlreadyDownload = false;
  config->DealHighlyPromotionMessages("{\"broken\"");
  MakeHub();
  RunFor(0.5);
  EXPECT_FALSE(panel->IsShown());
}

TEST_F(HubRecommendationTest, BackFromTheThirdMissionTheMapScreenShowsThePanel) {
  auto* once = LoadingOnces::Instance();
  once->alreadyPlayTimes = 3;
  once->isShowAdsFromSettlement = true;
  MakeHub();
  RunFor(0.2);
  EXPECT_TRUE(panel->IsShown());
  EXPECT_EQ(once->alreadyPlayTimes, 0);
  EXPECT_FALSE(once->isShowAdsFromSettlement);
}

}  // namespace
}  // namespace game
