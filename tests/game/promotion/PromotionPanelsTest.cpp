// The recommended-game panel, the rotating icon button and the loading screen's button: what
// they choose, show and open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/res/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/frame/EventDispatcher.h"
#include "game/frame/EventStringEnum.h"
#include "game/promotion/AdHighlyRecommented.h"
#include "game/promotion/AdsPromotionIcon.h"
#include "game/promotion/HighRecommentInLoading.h"
#include "game/promotion/MoreGamesControllerFull.h"
#include "game/ui/GameUtility.h"
#include "tests/game/promotion/PromotionFixture.h"

namespace game {
namespace {

using testutil::kBuiltInOthers;
using testutil::PromoDocument;

// Fills just the two fields these tests need, the id and the weight, and leaves the rest at their
// defaults.
HighlyPromotionGameInfo Weighted(const std::string& id, int weight) {
  HighlyPromotionGameInfo info;
  info.highlyGamePackageId = id;
  info.showWeight = weight;
  return info;
}

// The weights add up to 4, so the third game should get 2/4 of the choices and the others 1/4
// each. With 10000 draws the standard deviation is about 0.5 points for the half and 0.43 for the
// quarters, so the tolerance of 1.5 is about three of them.
TEST(PromotionChoice, WeightsOneOneTwoGiveTheThirdGameHalfTheChoices) {
  engine::Log::SetEnabled(false);  // one line per choice
  // A fixed seed makes the draws the same on each run, so the result doesn't vary by chance.
  engine::Random::Seed(20240);
  const std::vector<HighlyPromotionGameInfo> list = {Weighted("a.a", 1), Weighted("b.b", 1),
                                                     Weighted("c.c", 2)};
  int counts[3] = {0, 0, 0};
  constexpr int kDraws = 10000;
  for (int i = 0; i < kDraws; ++i) {
    const int index = AdHighlyRecommented::ChooseWeighted(list);
    // Checked before the index is used on counts, because -1 is a possible answer and would write
    // outside the array.
    ASSERT_GE(index, 0);
    ++counts[index];
  }
  engine::Log::SetEnabled(true);
  EXPECT_NEAR(100.0 * counts[2] / kDraws, 50.0, 1.5);
  EXPECT_NEAR(100.0 * counts[0] / kDraws, 25.0, 1.5);
  EXPECT_NEAR(100.0 * counts[1] / kDraws, 25.0, 1.5);
}

TEST(PromotionChoice, AWeightOfZeroIsNeverChosenAndAllZeroChoosesNothing) {
  engine::Log::SetEnabled(false);
  const std::vector<HighlyPromotionGameInfo> mixed = {Weighted("a.a", 0), Weighted("b.b", 3),
                                                      Weighted("c.c", 0)};
  // The whole weight of 3 belongs to index 1, so each draw has one possible result. The zeros
  // stand on both sides of it, to catch a choice that slips to the first or the last entry.
  for (int i = 0; i < 200; ++i) EXPECT_EQ(AdHighlyRecommented::ChooseWeighted(mixed), 1);
  engine::Log::SetEnabled(true);
  // With no weight to share out, an empty list and a list of zeros give the same answer, -1, and
  // no game is picked by default.
  EXPECT_EQ(AdHighlyRecommented::ChooseWeighted({Weighted("a.a", 0), Weighted("b.b", 0)}), -1);
  EXPECT_EQ(AdHighlyRecommented::ChooseWeighted({}), -1);
}

// Builds promotion panels from their prefabs on one canvas, over a catalogue that already holds
// the built-in games. Tests make the panels with Make, reach into them with Child and read what
// was opened from the inherited list.
class PanelsTest : public testutil::PromotionTest {
 protected:
  void SetUp() override {
    PromotionTest::SetUp();
    auto* c = engine::GameObject::Create("Canvas");
    c->AddComponent<engine::Canvas>();
    canvas = c;
    MakeCatalogue();
    MakeRemoteConfig();
    Frames(1);
    RunFor(0.3);  // the built-in document is applied at start
  }
  // Makes a prefab under the canvas and runs one frame before handing out its component. The
  // result is null if the prefab or the component isn't there, so callers assert on it before use.
  template <class T>
  T* Make(const std::string& path) {
    auto* obj = engine::Resources::Instantiate(path, canvas->transform());
    EXPECT_NE(obj, nullptr) << path;
    Frames(1);
    return obj ? obj->GetComponent<T>() : nullptr;
  }
  // The page loaded from the content folder, as the splash starts it.
  MoreGamesControllerFull* MakeMoreGames() {
    auto* obj = engine::Resources::Instantiate("UIInterface/Promotion/MoreGamesControllerFull");
    Frames(3);
    return obj->GetComponent<MoreGamesControllerFull>();
  }
  // Searches the whole tree below the owner. The type chooses which component of the named child
  // is returned, so one name can serve for a picture or for a button.
  template <class T>
  static T* Child(engine::Component* owner, const char* name) {
    return GameUtility::FindDeepChild<T>(owner->gameObject(), name);
  }
  engine::GameObject* canvas = nullptr;
};

TEST_F(PanelsTest, AfterTheThirdFinishedMissionThePanelShowsOnceAndTheCountStartsAgain) {
  // The loop below is written for an interval of 3 and would expect the wrong missions if the
  // built-in document said otherwise.
  ASSERT_EQ(config->showInterval, 3);
  auto* panel = Make<AdHighlyRecommented>("UIInterface/Promotion/AdHighlyRecommented");
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->IsShown()) << "hidden when made";
  auto* once = LoadingOnces::Instance();
  std::vector<bool> shown;
  for (int mission = 1; mission <= 6; ++mission) {
    // Takes the place of a finished mission. The count goes 1, 2, 3, the panel shows and sets it
    // back to 0, and missions 4 to 6 repeat the same round.
    ++once->alreadyPlayTimes;
    panel->CheckIsShowAdHighlyRecommented(false);
    shown.push_back(panel->IsShown());
    // Hidden after each mission, so that the next reading isn't just the panel left up from
    // before.
    panel->HideAdHighlyRecommented();
  }
  EXPECT_EQ(shown, (std::vector<bool>{false, false, true, false, false, true}));
  EXPECT_EQ(once->alreadyPlayTimes, 0);
  // The count is 0 here, so only the forcing argument can bring the panel up.
  panel->CheckIsShowAdHighlyRecommented(true);
  EXPECT_TRUE(panel->IsShown()) << "forced";
}

TEST_F(PanelsTest, ThePanelShowsTheChosenGameAndPulsesWhileItIsUp) {
  auto* panel = Make<AdHighlyRecommented>("UIInterface/Promotion/AdHighlyRecommented");
  ASSERT_NE(panel, nullptr);
  panel->ShowAdHighlyRecommented();
  ASSERT_TRUE(panel->ShownGame());
  EXPECT_EQ(Child<engine::Text>(panel, "Text_GameName")->text, panel->ShownGame()->gameName);
  EXPECT_EQ(Child<engine::Image>(panel, "Image_Game")->sprite,
            panel->ShownGame()->highlyGameIconTexture);
  auto* layer = GameUtility::FindDeepChild(panel->gameObject(), "Plane");
  // The starting values are at the far ends, so the first frame already replaces them with a
  // measured scale or one equal to it.
  float smallest = 1.0f, largest = 0.0f;
  // The 90 frames must span the pulse down to its smallest scale and back to full size, since both
  // ends are checked afterwards.
  for (int i = 0; i < 90; ++i) {
    Frames(1);
    smallest = std::min(smallest, layer->transform()->localScale.x);
    largest = std::max(largest, layer->transform()->localScale.x);
  }
  EXPECT_NEAR(smallest, AdHighlyRecommented::kPulseScale, 0.005f);
  EXPECT_NEAR(largest, 1.0f, 0.005f) << "back and forth";
  panel->HideAdHighlyRecommented();
  // The panel may be hidden in mid-pulse, so the scale has to be put back to 1 and not stay where
  // it was.
  Frames(1);
  EXPECT_FLOAT_EQ(layer->transform()->localScale.x, 1.0f) << "the pulse stops with the panel";
}

TEST_F(PanelsTest, ThisGameIsNeverInThePanelOrTheIconButton) {
  auto* panel = Make<AdHighlyRecommented>("UIInterface/Promotion/AdHighlyRecommented");
  auto* icon = Make<AdsPromotionIcon>("UIInterface/Promotion/AdsPromotionIcon");
  ASSERT_TRUE(panel && icon);
  engine::Log::SetEnabled(false);
  // The panel picks at random, so one showing proves little; 300 of them make it very unlikely
  // that an entry in the list would go unseen.
  for (int i = 0; i < 300; ++i) {
    panel->ShowAdHighlyRecommented();
    ASSERT_NE(panel->ShownGame()->highlyGamePackageId, engine::Application::PackageIdentifier());
  }
  // The icon button goes in order and changes every five seconds, so twelve looks cover the five
  // games more than twice.
  for (int i = 0; i < 12; ++i) {
    ASSERT_TRUE(icon->ShownGame());
    ASSERT_NE(icon->ShownGame()->highlyGamePackageId, engine::Application::PackageIdentifier());
    RunFor(5.0);
  }
  engine::Log::SetEnabled(true);
}

TEST_F(PanelsTest, TheIconButtonShowsTheCatalogueInOrderOneGameEveryFiveSeconds) {
  auto* icon = Make<AdsPromotionIcon>("UIInterface/Promotion/AdsPromotionIcon");
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(Child<engine::Image>(icon, "Image_Ads")->gameObject()->activeSelf());
  std::vector<std::string> seen;
  // Samples fall at about 2.5, 7.5, 12.5 seconds and so on. Being half an interval from each
  // change, they aren't upset by a change that comes a frame early or late.
  RunFor(2.5);  // halfway through each showing
  for (int i = 0; i < 7; ++i) {
    seen.push_back(icon->ShownGame()->highlyGamePackageId);
    EXPECT_EQ(Child<engine::Text>(icon, "Text_GameName")->text, icon->ShownGame()->gameName);
    EXPECT_EQ(Child<engine::Image>(icon, "Image_Icon")->sprite,
              icon->ShownGame()->highlyGameIconTexture);
    RunFor(5.0);
  }
  // Seven samples of five games: the whole list, then its first two again.
  std::vector<std::string> expected = kBuiltInOthers;
  expected.push_back(kBuiltInOthers[0]);
  expected.push_back(kBuiltInOthers[1]);
  EXPECT_EQ(seen, expected);
}

TEST_F(PanelsTest, TheIconButtonWaitsForTheCatalogueAndOpensTheShownGamesStorePage) {
  // Only this game is in the document, so the catalogue is empty when the button is made, and both
  // of its pictures must be hidden.
  Apply(PromoDocument({{"Nine Fronts", "org.ninefronts.game", "NineFronts.png"}}));
  auto* icon = Make<AdsPromotionIcon>("UIInterface/Promotion/AdsPromotionIcon");
  ASSERT_NE(icon, nullptr);
  EXPECT_FALSE(icon->ShownGame());
  EXPECT_FALSE(Child<engine::Image>(icon, "Image_Icon")->gameObject()->activeSelf());
  EXPECT_FALSE(Child<engine::Image>(icon, "Image_Ads")->gameObject()->activeSelf());
  Apply(PromoDocument({{"Dust Rally", "org.ninefronts.dustrally", "DustRally.png"}}));
  // Apply runs for just 0.3 seconds, far less than the five between changes, so the button must
  // have reacted to the new catalogue and not to its own timer.
  ASSERT_TRUE(icon->ShownGame()) << "taken when the catalogue arrived";
  icon->gameObject()->GetComponent<engine::Button>()->Click();
  // The address opened on the desktop is an appstream one; the market address with the same
  // package id appears in the log only.
  EXPECT_EQ(opened, (std::vector<std::string>{"appstream://org.ninefronts.dustrally"}));
  EXPECT_TRUE(Logged("store page: market://details?id=org.ninefronts.dustrally")) << LogText();
}

TEST_F(PanelsTest, EveryPromotionButtonShowsTheMoreGamesPageOnceItHasLoaded) {
  auto* panel = Make<AdHighlyRecommented>("UIInterface/Promotion/AdHighlyRecommented");
  auto* icon = Make<AdsPromotionIcon>("UIInterface/Promotion/AdsPromotionIcon");
  auto* loading = Make<HighRecommentInLoading>("UIInterface/Promotion/HighRecommentInLoading");
  ASSERT_TRUE(panel && icon && loading);
  // Before the page: each opens a store page.
  panel->ShowAdHighlyRecommented();
  // Copied before the click, because the click hides the panel and the id is needed later for the
  // comparison.
  const std::string chosen = panel->ShownGame()->highlyGamePackageId;
  Child<engine::Button>(panel, "Button_Download")->Click();
  EXPECT_FALSE(panel->IsShown());
  loading->gameObject()->GetComponent<engine::Button>()->Click();
  // The panel opens the game it had chosen, while the loading screen's button opens Sky Convoy.
  EXPECT_EQ(opened, (std::vector<std::string>{"appstream://" + chosen,
                                              "appstream://org.ninefronts.skyconvoy"}));
  // Emptied so that the second half sees only what is opened once the page is there.
  opened.clear();
  auto* page = MakeMoreGames();
  ASSERT_TRUE(page->moreGameFinishLoaded);
  const std::string local = "file://" + std::string(NF_CONTENT_DIR) + "/local_www/index.html";
  // The download click hid the panel, so it has to be shown again. This time its picture is
  // clicked, which must lead to the same place as the download button.
  panel->ShowAdHighlyRecommented();
  Child<engine::Button>(panel, "Image_Game")->Click();
  icon->gameObject()->GetComponent<engine::Button>()->Click();
  loading->gameObject()->GetComponent<engine::Button>()->Click();
  // Three buttons, one address: with the page loaded none of them goes to a store any more.
  EXPECT_EQ(opened, (std::vector<std::string>{local, local, local}));
  EXPECT_FALSE(panel->IsShown());
}

}  // namespace
}  // namespace game
