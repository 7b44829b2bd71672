// The HUD built from its real template over a stand-in mission.
#include "engine/core/Input.h"
#include "engine/res/ContentChecker.h"
#include "game/frame/GameTypes.h"
#include "game/hud/SimpleHUD.h"
#include "game/ui/GameUtility.h"
#include "kit/tween/TweenEventDispatcher.h"
#include "tests/game/hud/HudTestFixture.h"

namespace hudtest {
namespace {

// Checks what the HUD shows and does when the mission behind it changes. A test first builds the
// mission state it needs (player, controller or game manager), then calls MakeHud, which fills the
// shared hud pointer that TextAt and Child search under without checking it. From there it writes
// to the mission objects or triggers a handler, button or event, lets frames or seconds pass, and
// reads labels, child objects and global game state back.
class SimpleHudTest : public HudFixture {
 protected:
  game::SimpleHUD* MakeHud() {
    auto* obj = engine::Resources::Instantiate("UIInterface/InLevel/HUD");
    EXPECT_NE(obj, nullptr);
    hud = obj ? obj->GetComponent<game::SimpleHUD>() : nullptr;
    return hud;
  }
  // A missing label gives a marker with its name, so a failed comparison says which label was not
  // found.
  std::string TextAt(const char* name) {
    auto* t = game::GameUtility::FindDeepChild<engine::Text>(hud->gameObject(), name);
    return t ? t->text : "<missing " + std::string(name) + ">";
  }
  engine::GameObject* Child(const char* name) {
    return game::GameUtility::FindDeepChild(hud->gameObject(), name);
  }
  game::SimpleHUD* hud = nullptr;
};

TEST_F(SimpleHudTest, ClockFormatsAndLowTimePulse) {
  MakePlayer();
  auto* gc = MakeController(60);
  MakeHud();
  struct Case {
    int left;
    // Both parts are padded to two digits, and minutes never roll over into hours: 6000 s is 100
    // minutes, shown as 100:00.
    const char* shown;
  } cases[] = {{60, "01:00"}, {61, "01:01"}, {9, "00:09"}, {600, "10:00"}, {6000, "100:00"}};
  for (auto c : cases) {
    gc->timeLeft = c.left;
    Frames(1);
    EXPECT_EQ(TextAt("Text_Clock"), c.shown) << c.left;
  }
  auto* clock = game::GameUtility::FindDeepChild<engine::Text>(hud->gameObject(), "Text_Clock");
  // The limit is strict: 15 starts no warning, 14 does, and going back to 15 ends it.
  gc->timeLeft = 15;
  Frames(2);
  EXPECT_FALSE(hud->timeWarningEvent.IsValid()) << "15 is not below the threshold";
  gc->timeLeft = 14;
  Frames(30);
  EXPECT_TRUE(hud->timeWarningEvent.IsPlaying());
  // A copy, not a reference, so the last check compares against the colour at this moment.
  const glm::vec4 reached = clock->color;
  EXPECT_GT(reached.r - reached.g, 0.2f) << "half a second towards red";
  gc->timeLeft = 15;
  Frames(1);
  EXPECT_FALSE(hud->timeWarningEvent.IsValid());
  Frames(30);
  EXPECT_EQ(clock->color, reached) << "the clock keeps the colour the pulse had reached";
}

TEST_F(SimpleHudTest, HealthAmmoAndMissionNumbers) {
  MakePlayer();
  MakeController(100, 7, 3);
  MakeHud();
  struct Case {
    float hp;
    // Fractions are cut off, not rounded (99.9 gives 99), while negative and NaN values show 0.
    const char* shown;
  } hp[] = {{0.7f, "0"}, {-5.0f, "0"}, {99.9f, "99"}, {std::nanf(""), "0"}};
  for (auto c : hp) {
    player->hitPoints = c.hp;
    Frames(1);
    EXPECT_EQ(TextAt("Text_HP"), c.shown) << c.hp;
  }
  Gun0()->bulletsLeft = 12;
  Gun0()->ammo = 90;
  Frames(1);
  EXPECT_EQ(TextAt("Text_Ammo"), "12/90");
  Gun0()->showAmmo = false;
  Frames(1);
  EXPECT_EQ(TextAt("Text_Ammo"), "0/0") << "a gun that hides its ammunition";
  holder->currentWeapon = 99;
  Frames(1);
  EXPECT_EQ(TextAt("Text_Ammo"), "0/0") << "nothing in hand";
  // These are the 7 and 3 given to MakeController.
  EXPECT_EQ(TextAt("Text_Enemy"), "7");
  EXPECT_EQ(TextAt("Text_Ally"), "3");
}

TEST_F(SimpleHudTest, HeadshotsOneSecondApartKeepTheBannerAndCountTwo) {
  MakePlayer();
  auto* gm = MakeGameManager();
  MakeHud();
  Frames(1);
  auto* banner = Child("HeadShoot");
  ASSERT_NE(banner, nullptr);
  EXPECT_FALSE(banner->activeSelf());
  hud->HeadShootEvent();
  RunFor(1.0);
  hud->HeadShootEvent();
  // Now 3.4 s after the first headshot. Had its timer kept running, the banner would already be
  // gone, so the second one must have restarted the wait.
  RunFor(2.4);
  EXPECT_TRUE(banner->activeSelf()) << "2.4 s after the second";
  RunFor(0.2);
  EXPECT_FALSE(banner->activeSelf()) << "2.6 s after the second";
  EXPECT_EQ(gm->headShotNum, 2);
}

TEST_F(SimpleHudTest, RevivalRunsOutAfterEightSecondsOrEndsWithTheVideo) {
  MakePlayer();
  MakeHud();
  Frames(1);
  auto* plane = Child("RevivalPlane");
  std::vector<bool> answers;
  hud->ShowRevivalPlane([&](bool revive) { answers.push_back(revive); });
  EXPECT_TRUE(plane->activeSelf());
  RunFor(7.9);
  EXPECT_TRUE(answers.empty());
  // With 0.1 s of 8 left, the fill is about 0.0125.
  EXPECT_LT(hud->fillAmountImage->fillAmount, 0.05f);
  RunFor(0.2);
  // Comparing the whole vector also proves that the callback ran exactly once.
  ASSERT_EQ(answers, std::vector<bool>{false});
  EXPECT_FALSE(plane->activeSelf());

  // Pressing the video button stops the countdown at once; the video's answer is passed on.
  answers.clear();
  FakeAds::loaded = true;
  hud->ShowRevivalPlane([&](bool revive) { answers.push_back(revive); });
  RunFor(1.0);
  hud->_showRevivalVideoBtn->Click();
  EXPECT_FALSE(plane->activeSelf());
  // 1 s before the click plus 9 s after it passes the 8 s limit, so a countdown still running
  // would have answered false.
  RunFor(9.0);
  EXPECT_TRUE(answers.empty()) << "no time-out while the video plays";
  FakeAds::Answer(true);
  EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(SimpleHudTest, BackKeyPausesIntoTheSettingsAndBackOut) {
  MakePlayer();
  MakeController(100);
  MakeHud();
  Frames(1);
  EXPECT_TRUE(hud->WantsRelativeMouse());
  auto& d = kit::TweenEventDispatcher::Instance();
  d.Dispatch(static_cast<int>(game::Events::GAMEPAUSE));
  auto* settings = Child("Setting");
  EXPECT_TRUE(settings->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(game::GameValue::staus, game::GameStatu::Paused);
  // Panel, time scale and status change during the dispatch itself; the mouse mode is read only
  // after a frame has run.
  Frames(1);
  EXPECT_FALSE(hud->WantsRelativeMouse());
  EXPECT_FALSE(engine::Input::relativeMouse());
  d.Dispatch(static_cast<int>(game::Events::GAMECONTINUE));
  EXPECT_FALSE(settings->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(game::GameValue::staus, game::GameStatu::InGame);
  Frames(1);
  EXPECT_TRUE(engine::Input::relativeMouse());

  // The settings button pauses the same way; the settings' own close button resumes.
  hud->settingBtn->Click();
  EXPECT_EQ(game::GameValue::staus, game::GameStatu::Paused);
  game::GameUtility::FindDeepChild<engine::Button>(settings, "Button_Close")->Click();
  Frames(1);
  EXPECT_FALSE(hud->IsPaused());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(game::GameValue::staus, game::GameStatu::InGame);
}

TEST_F(SimpleHudTest, ContinuingOverAnOpenShopKeepsTheLevelFrozen) {
  MakePlayer();
  MakeGameManager();
  MakeController(100);
  MakeHud();
  Frames(1);
  hud->_butBtn->Click();
  EXPECT_TRUE(Child("ShopPlane")->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  // The shop and the pause both hold time at 0, so ending the pause alone must not release it.
  hud->OnGamePause();
  hud->OnGameContinue();
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the shop is still open";
  EXPECT_FALSE(hud->WantsRelativeMouse());
}

}  // namespace
}  // namespace hudtest

namespace hudtest {
namespace {

TEST_F(SimpleHudTest, TemplatesAreValidContent) {
  for (const char* path : {"UIInterface/InLevel/HUD", "UIInterface/InLevel/UIFinish",
                           "UIInterface/InLevel/WeaponChooseItem"}) {
    // An empty list means the template is valid; on failure only the first error is printed.
    const auto errors = engine::CheckTemplate(path);
    EXPECT_TRUE(errors.empty()) << path << ": " << (errors.empty() ? "" : errors.front());
  }
}

}  // namespace
}  // namespace hudtest
