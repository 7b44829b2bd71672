// The results window from its real template.
#include "game/frame/GameConst.h"
#include "game/hud/UIFinish.h"
#include "game/menus/TryWeaponPlane.h"
#include "game/ui/GameUtility.h"
#include "tests/game/hud/HudTestFixture.h"

namespace hudtest {
namespace {

// Checks the window shown at the end of a level: its outcome labels, saved totals, reward count-up
// and trial gun offer. Open builds it under the canvas, switches it on and stores it in finish,
// which Shown and FramesUntil dereference, so it has to run first. The tests then feed results
// through SetGameEndValue and SetReward and read the window back. Any run flags, counters,
// catalogue or advert state a test needs is put in place before Open.
class UIFinishTest : public HudFixture {
 protected:
  game::UIFinish* Open() {
    auto* obj = engine::Resources::Instantiate("UIInterface/InLevel/UIFinish", canvas->transform());
    EXPECT_NE(obj, nullptr);
    if (!obj) return nullptr;
    obj->SetActive(true);
    finish = obj->GetComponent<game::UIFinish>();
    return finish;
  }
  // Looks at the object's own active flag, not at its parents'. A name that isn't found counts as
  // not shown.
  bool Shown(const char* name) {
    auto* o = game::GameUtility::FindDeepChild(finish->gameObject(), name);
    return o && o->activeSelf();
  }
  // Frames until the reward text reads `want` (at most 200).
  int FramesUntil(int want) {
    // The text is compared before a frame is run, so 0 means the value was already showing. A
    // result of -1 means it never appeared.
    for (int n = 0; n < 200; ++n) {
      if (finish->txtReward->text == std::to_string(want)) return n;
      Frames(1);
    }
    return -1;
  }
  game::UIFinish* finish = nullptr;
};

TEST_F(UIFinishTest, OutcomeButtonsAndLabelsInTheGameLanguage) {
  auto* onceObj = engine::GameObject::Create("LoadingOnces");
  auto* once = onceObj->AddComponent<game::LoadingOnces>();
  // One window goes through the four rows, so each call has to read the language afresh and undo
  // the previous outcome: the title and button of the other result must be hidden again. The win
  // label and the restart label are separate texts.
  struct Case {
    game::GameLanguage language;
    bool win;
    const char* label;
  } cases[] = {{game::GameLanguage::Portuguese, true, "Próximo"},
               {game::GameLanguage::English, false, "Replay"},
               {game::GameLanguage::Japanese, true, "次のレベル"},
               {game::GameLanguage::ChineseTraditional, false, "重新開始"}};
  Open();
  for (auto c : cases) {
    once->currentGameLanguage = c.language;
    finish->SetGameEndValue(c.win, 75);
    EXPECT_EQ(Shown("Title_Win"), c.win);
    EXPECT_EQ(Shown("Title_Lose"), !c.win);
    EXPECT_EQ(Shown("Button_Next"), c.win);
    EXPECT_EQ(Shown("Button_Replay"), !c.win);
    EXPECT_EQ((c.win ? finish->textPlayContinue : finish->textRestart)->text, c.label);
  }
  EXPECT_EQ(finish->gameTimeTxt->text, "01:15");
  // Four calls to SetGameEndValue, one for each row, count as four games played.
  EXPECT_EQ(once->alreadyPlayTimes, 4);
}

TEST_F(UIFinishTest, TotalsGrowOncePerActivation) {
  auto* gm = MakeGameManager();
  gm->killEnemyNum = 3;
  gm->headShotNum = 0;
  auto& archive = game::ArchiveData::GetInstance();
  archive.SetKillNum(10);
  archive.SetHeadshotNum(4);
  // Read after the setters above, so that only what the window saves is measured.
  const int version = archive.GetLocalSavedVersion();
  Open();
  finish->SetGameEndValue(true, 30);
  // The repeated call must add nothing: kills go from 10 to 13, not 16, and the saved version
  // rises by one, not two.
  finish->SetGameEndValue(true, 30);
  EXPECT_EQ(archive.GetKillNum(), 13);
  EXPECT_EQ(archive.GetHeadshotNum(), 4) << "no headshots: the total is left alone";
  EXPECT_EQ(archive.GetLocalSavedVersion(), version + 1);
  EXPECT_EQ(finish->killNum->text, "3");
  EXPECT_TRUE(game::GameConst::GetInstance().isGameEnd);
}

TEST_F(UIFinishTest, RewardCountsUpInAtMostFiftyFrames) {
  Open();
  // The step is a fiftieth of the distance, rounded up. A reward of 49 moves by 1, so after the
  // immediate first step 48 frames remain; 5000 moves by 100 and needs 49 more. Zero is already on
  // display.
  struct Case {
    int reward, frames;
  } cases[] = {{0, 0}, {49, 48}, {5000, 49}};
  for (auto c : cases) {
    // The window is reused and counting starts from the value it holds, so both the number and its
    // text go back to zero for each row.
    finish->currentReward = 0;
    finish->txtReward->text = "0";
    finish->SetReward(c.reward, false);
    // The first step is shown at once; one more each frame.
    EXPECT_EQ(FramesUntil(c.reward), c.frames) << c.reward;
  }
  EXPECT_EQ(game::UIFinish::CountStep(3000, 6000), 60);
  // A fiftieth of -10 is -0.2, which rounds up to 0 and would never get there, so the step is
  // forced to -1.
  EXPECT_EQ(game::UIFinish::CountStep(10, 0), -1) << "a small count-down still arrives";
}

TEST_F(UIFinishTest, DoublingMidCountContinuesFromTheShownValue) {
  FakeAds::loaded = true;
  Open();
  RunFor(0.2);
  EXPECT_TRUE(Shown("Button_DoubleReward"));
  finish->SetReward(3000, false);
  // 3000 moves in steps of 60: one at once and nine in these frames make 600.
  Frames(9);
  EXPECT_EQ(finish->txtReward->text, "600");
  finish->SetReward(6000, true);
  EXPECT_FALSE(Shown("Button_DoubleReward"));
  EXPECT_EQ(finish->txtReward->text, "708") << "from 600 in steps of ceil(5400 / 50)";
  // After the first step to 708, 5292 coins remain, which is 49 steps of 108.
  EXPECT_EQ(FramesUntil(6000), 49);
  RunFor(1.0);
  EXPECT_FALSE(Shown("Button_DoubleReward")) << "the check stops once doubled";
}

TEST_F(UIFinishTest, TrialOffer) {
  FakeAds::loaded = true;
  auto* store =
      MakeStore({Gun(0, "Alpha", 0, true), Gun(1, "Bravo", 0, true), Gun(2, "Charlie", 300, true),
                 Gun(3, "Delta", 400, true), Gun(4, "Echo", 500, true)});
  // With each gun owned and open to trial, ownership can't narrow the choice, which leaves the
  // fallback position to decide.
  for (auto& w : store->weapons) w.isCanTryWeapon = true;
  Open();
  RunFor(0.2);
  auto* plane = finish->tryWeaponPlane.get();
  ASSERT_NE(plane, nullptr);
  EXPECT_TRUE(plane->gameObject()->activeSelf());
  auto* name =
      game::GameUtility::FindDeepChild<engine::Text>(plane->gameObject(), "Text_WeaponName");
  EXPECT_EQ(name->text, "Delta") << "every tryable gun owned: position 3 is offered";

  // A pending trial is offered as already granted.
  finish->gameObject()->SetActive(false);
  // Both Echo and Charlie are now unowned and tryable, so it is the stored name that must settle
  // the offer on Echo. The window has to pick it up when it is switched on again, as no frame is
  // run before the check.
  store->weapons[4].owned = false;
  store->weapons[2].owned = false;
  game::ArchiveData::GetInstance().SetPlayerTryWeaponName("Echo");
  finish->gameObject()->SetActive(true);
  EXPECT_EQ(name->text, "Echo");
  EXPECT_FALSE(Shown("Button_WatchAds"));
}

}  // namespace
}  // namespace hudtest
