// Start-up and scene flow inside one process: the language step, the splash
// progress bar, the router's flags and the back key.
#include <gtest/gtest.h>

#include <any>

#include "app/GameApp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/res/SceneFiles.h"
#include "game/frame/GameConfig.h"
#include "game/frame/GameLogic.h"
#include "game/frame/GameValue.h"
#include "game/frame/LoadingOnces.h"
#include "game/frame/Splash.h"
#include "kit/tween/TweenEventDispatcher.h"
#include "sdk/localization/Localization.h"
#include "tests/support/WorldFixture.h"

namespace {

using game::GameLanguage;
using game::LoadingOnces;

// One device name selects two values, the game's enum and the localisation's own name. Chinese and
// ChineseSimplified share a result, and languages without an entry, such as German, fall back to
// English.
TEST(LanguageStep, DeviceLanguageChoosesGameAndLocalisationLanguage) {
  struct Case {
    const char* device;
    GameLanguage game;
    const char* localisation;
  } cases[] = {
      {"Chinese", GameLanguage::ChineseSimplified, "Chinese"},
      {"ChineseSimplified", GameLanguage::ChineseSimplified, "Chinese"},
      {"ChineseTraditional", GameLanguage::ChineseTraditional, "ChineseTraditional"},
      {"Japanese", GameLanguage::Japanese, "Japanese"},
      {"Portuguese", GameLanguage::Portuguese, "Portuguese"},
      {"German", GameLanguage::English, "English"},
      {"English", GameLanguage::English, "English"},
      {"Unknown", GameLanguage::English, "English"},
  };
  for (auto& c : cases) {
    auto choice = LoadingOnces::ChooseLanguage(c.device);
    EXPECT_EQ(choice.game, c.game) << c.device;
    // Compares the characters; EXPECT_EQ on C strings would compare the pointers.
    EXPECT_STREQ(choice.localisation, c.localisation) << c.device;
  }
}

class SceneFlow : public testsupport::WorldFixture {
 protected:
  // Components, build list and builder are put in place here because the tests load scenes by name
  // straight away.
  void SetUp() override {
    WorldFixture::SetUp();
    app::GameApp::RegisterAllComponents();
    engine::SceneManager::SetBuildList(app::GameApp::BuildList());
    engine::SceneManager::SetBuilder(engine::BuildSceneFromFile);
  }
  // Returns -1 when the marker does not exist, for example once the splash is gone, so a missing
  // marker cannot pass for one at the start.
  static float MarkerX() {
    auto* m = engine::GameObject::Find("Image_SliderContent");
    return m ? m->transform()->rect.anchoredPosition.x : -1.0f;
  }
};

// The load is ready after 2 s, yet the splash has to stay for its full time. The marker creeps up
// to nine tenths of 666, which is 599.4, then jumps to the end shortly before the scene changes.
TEST_F(SceneFlow, SplashHoldsForTenSecondsAndTheMarkerStopsAtNineTenths) {
  engine::Application::SetSystemLanguageOverride("Japanese");
  engine::SceneManager::SetAsyncLoadSeconds(2.0f);  // the menu is ready after 2 s
  ASSERT_TRUE(engine::SceneManager::LoadNow("Splash"));
  Frames(2);
  ASSERT_NE(LoadingOnces::Instance(), nullptr);
  EXPECT_EQ(LoadingOnces::Instance()->currentGameLanguage, GameLanguage::Japanese);
  EXPECT_EQ(sdk::Localization::CurrentLanguage(), "Japanese");
  EXPECT_GT(game::GameConfig::screenWidth, 0.0f);

  const float width = 666.0f;
  float maxBefore = 0;
  // Checked frame by frame, so leaving the splash early fails at once. maxBefore keeps the
  // furthest point, which must end between 566.1 and 599.41.
  while (engine::Time::unscaledTime() < 9.9) {
    Frames(1);
    maxBefore = std::max(maxBefore, MarkerX());
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Splash");
  }
  EXPECT_LE(maxBefore, 0.9f * width + 0.01f);
  EXPECT_GT(maxBefore, 0.85f * width);
  // This leads to about 10.05 s: past the jump at 10 s but inside the 0.1 s wait after it, so the
  // marker is full while Splash is still active.
  RunFor(0.15);
  ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Splash");  // 0.1 s of real time still to wait
  EXPECT_FLOAT_EQ(MarkerX(), width);  // the last step jumps to the full width
  RunFor(0.5);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Start");
  // The run-long object came along.
  ASSERT_NE(LoadingOnces::Instance(), nullptr);
}

TEST_F(SceneFlow, MarkerFollowsProgressTimesElapsedShare) {
  // With no load time, progress is already at its 0.9 ceiling and only the clock moves the marker.
  // After 3 of 10 s it should stand near 666 * 0.9 * 0.3 = 179.8, give or take 6.
  engine::SceneManager::SetAsyncLoadSeconds(0.0f);
  ASSERT_TRUE(engine::SceneManager::LoadNow("Splash"));
  RunFor(3.0);
  EXPECT_NEAR(MarkerX(), 666.0f * 0.9f * 0.3f, 666.0f * 0.9f * 0.01f);
}

TEST_F(SceneFlow, RouterSetsFlagsAndLoadsScenes) {
  // Splash goes first because LoadingOnces, whose flags are checked below, has to exist before the
  // level is loaded.
  ASSERT_TRUE(engine::SceneManager::LoadNow("Splash"));
  Frames(1);
  auto* once = LoadingOnces::Instance();
  ASSERT_NE(once, nullptr);
  engine::SceneManager::LoadNow("sence_02");
  Frames(1);
  auto& d = kit::TweenEventDispatcher::Instance();

  d.Dispatch(static_cast<int>(game::Events::GAMERESTART));
  Frames(1);
  EXPECT_TRUE(once->isShowAdsFromSettlement);
  EXPECT_FALSE(once->isToNextLevel);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "sence_02");

  // Cleared by hand so that the next event has to set it again.
  once->isShowAdsFromSettlement = false;
  // std::any keeps the exact type put into it, so the text is wrapped as a std::string and not
  // left as a char pointer.
  d.Dispatch(static_cast<int>(game::Events::GAMENEXT), std::any(std::string("true")));
  Frames(1);
  EXPECT_TRUE(once->isShowAdsFromSettlement);
  EXPECT_TRUE(once->isToNextLevel);
  // The recorded name and the loaded scene differ here: Menu is noted while Start becomes active.
  EXPECT_EQ(game::GameValue::s_CurrentSceneName, "Menu");
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Start");

  d.Dispatch(static_cast<int>(game::Events::BACKTOSTART));
  Frames(1);
  EXPECT_EQ(game::GameValue::s_CurrentSceneName, "ab");

  // Without data the menu events still load the menu.
  engine::SceneManager::LoadNow("sence_05");
  Frames(1);
  d.Dispatch(static_cast<int>(game::Events::MAINMENU));
  Frames(1);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Start");
}

TEST_F(SceneFlow, OneRouterPerSceneAndItsListenersGoWithIt) {
  ASSERT_TRUE(engine::SceneManager::LoadNow("ab"));
  Frames(1);
  auto* first = game::GameLogic::_logic();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(game::GameLogic::Instance(), first);
  // A second router in the same scene must be gone with its object after one frame, leaving a
  // single listener on the id.
  auto* extra = engine::GameObject::Create("Second");
  extra->AddComponent<game::GameLogic>();
  Frames(1);
  EXPECT_EQ(engine::GameObject::Find("Second"), nullptr);
  EXPECT_EQ(kit::TweenEventDispatcher::Instance().ListenerCount(
                static_cast<int>(game::Events::GAMERESTART)),
            1u);
  // Ten scene loads never pile up listeners on an id.
  for (int i = 0; i < 10; ++i) {
    // Starting from ab, the loop alternates sence_01 and ab, so each pass really changes the scene
    // and the old router has to take its listeners along.
    engine::SceneManager::LoadNow(i % 2 ? "ab" : "sence_01");
    Frames(1);
  }
  EXPECT_EQ(
      kit::TweenEventDispatcher::Instance().ListenerCount(static_cast<int>(game::Events::GAMEQUIT)),
      1u);
}

// In ab the key asks to quit; in a level it pauses a running match, resumes a paused one and does
// nothing before the match has begun.
TEST_F(SceneFlow, BackKeyByScene) {
  struct Case {
    const char* scene;
    game::GameStatu status;
    bool quits;
    int dispatched;  // id the router sends, -1 none
  } cases[] = {
      {"ab", game::GameStatu::Init, true, -1},
      {"sence_03", game::GameStatu::Init, false, -1},
      {"sence_03", game::GameStatu::InGame, false, static_cast<int>(game::Events::GAMEPAUSE)},
      {"sence_03", game::GameStatu::Paused, false, static_cast<int>(game::Events::GAMECONTINUE)},
  };
  for (auto& c : cases) {
    // The quit request from the ab case would otherwise still be set in the next one.
    engine::Application::ResetQuit();
    ASSERT_TRUE(engine::SceneManager::LoadNow(c.scene));
    Frames(1);
    // The level's own controller sets the status as it starts; the case sets it after.
    game::GameValue::staus = c.status;
    int got = -1;
    auto& d = kit::TweenEventDispatcher::Instance();
    // These literal ids have to match GAMEPAUSE and GAMECONTINUE; if the enum values move, got
    // stays -1 and the last two cases fail.
    auto t1 = d.AddListener(11, [&](const kit::TweenEvent& e) { got = e.id; });
    auto t2 = d.AddListener(12, [&](const kit::TweenEvent& e) { got = e.id; });
    engine::Input::SetKey("Escape", true);
    Frames(1);
    // The release gets a tick of its own, so the next case sees a fresh press and not a key still
    // held.
    engine::Input::SetKey("Escape", false);
    engine::World::Instance().Tick(1.0f / 60.0f);
    EXPECT_EQ(engine::Application::IsQuitRequested(), c.quits) << c.scene;
    EXPECT_EQ(got, c.dispatched) << c.scene;
    // Both listeners refer to this pass's got and must go before it does.
    d.RemoveListener(11, t1);
    d.RemoveListener(12, t2);
  }
  // The status is static and would carry over into later tests.
  game::GameValue::staus = game::GameStatu::Init;
}

}  // namespace
