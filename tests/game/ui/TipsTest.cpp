/*
 * Checks the short message that GameUtility::CreateDoMoveTips puts on screen: where it is
 * attached, how long it lives and what happens when its template is unusable. The shipped template
 * is copied into the test's resource root, so the normal cases run on real content and one test
 * can damage its copy. Lifetimes are watched through engine::Ref, which turns false once the
 * object is gone.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "BuildPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/ui/GameUIRoot.h"
#include "game/ui/GameUtility.h"
#include "game/ui/Tips.h"
#include "tests/game/ui/UiTestFixture.h"

namespace game {
namespace {

class TipsTest : public testutil::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    std::ifstream in(std::string(NF_CONTENT_DIR) + "/Resources/UIInterface/Common/Tips.json");
    std::stringstream text;
    text << in.rdbuf();
    // An unreadable shipped file would give an empty string, and every later failure would then
    // point at the wrong cause.
    ASSERT_FALSE(text.str().empty());
    Write("UIInterface/Common/Tips.json", text.str());
  }
  static std::string TextOf(Tips* tip) { return tip->stringContent()->text; }
};

TEST_F(TipsTest, TipShowsOnTheHelpLayerAndGoesAfterTwoRealSeconds) {
  auto* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto* help = engine::GameObject::Create("UIRootHelp", canvas->transform());
  help->AddComponent<GameUIRoot>();
  // With scaled time stopped, the tip can only leave if its timer counts real time.
  engine::Time::SetTimeScale(0.0f);  // shown from a paused game

  Tips* tip = GameUtility::CreateDoMoveTips("Not enough coins");
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->transform()->parent(), help->transform());
  EXPECT_EQ(tip->transform()->localPosition, glm::vec3(0.0f));
  EXPECT_EQ(TextOf(tip), "Not enough coins");
  engine::Ref<engine::GameObject> obj(tip->gameObject());
  Run(1.9f);
  EXPECT_TRUE(obj);
  // 1.9 + 0.2 = 2.1 seconds, just past the two-second life.
  Run(0.2f);
  EXPECT_FALSE(obj);
}

TEST_F(TipsTest, WithoutAHelpLayerTheTopMostCanvasTakesIt) {
  auto* low = engine::GameObject::Create("Low");
  low->AddComponent<engine::Canvas>()->sortingOrder = 1;
  auto* high = engine::GameObject::Create("High");
  // Created second and sorted higher: 5 beats 1, so the tip must go here.
  high->AddComponent<engine::Canvas>()->sortingOrder = 5;
  Tips* tip = GameUtility::CreateDoMoveTips("a");
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->transform()->parent(), high->transform());
}

TEST_F(TipsTest, SeveralTipsLiveOnTheirOwnTimers) {
  engine::Ref<engine::GameObject> first(GameUtility::CreateDoMoveTips("one")->gameObject());
  Run(1.0f);
  engine::Ref<engine::GameObject> second(GameUtility::CreateDoMoveTips("two")->gameObject());
  // The first tip is now 2.1 seconds old and gone, the second only 1.1. One more second takes the
  // second to 2.1 as well.
  Run(1.1f);
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
  Run(1.0f);
  EXPECT_FALSE(second);
}

TEST_F(TipsTest, BrokenOrMissingTipTemplatesGiveNoTip) {
  // The template loads, but it has no Tips component to hand back, so the caller gets null.
  Write("UIInterface/Common/Tips.json", R"({"name": "Tips", "components": []})");
  EXPECT_EQ(GameUtility::CreateDoMoveTips("x"), nullptr);
  std::filesystem::remove(root / "UIInterface/Common/Tips.json");
  // Without this the template could still be answered from memory although its file is gone.
  engine::Resources::ClearCache();
  EXPECT_EQ(GameUtility::CreateDoMoveTips("x"), nullptr);
  EXPECT_EQ(log.Errors().size(), 2u);
  // Gives a half-made instance from the first attempt a frame to be destroyed before the search by
  // name.
  Frame();
  EXPECT_EQ(engine::GameObject::Find("Tips"), nullptr);
}

}  // namespace
}  // namespace game
