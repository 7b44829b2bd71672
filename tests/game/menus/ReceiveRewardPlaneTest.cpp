// The received-reward window: its pop-in that cannot be cut short, its content per gift, its
// callback, and the offerwall's coins shown in it over an open window.
#include <gtest/gtest.h>

#include "game/menus/ReceiveRewardPlane.h"
#include "game/services/AdIronSourcesManager.h"
#include "sdk/ads/Ads.h"
#include "tests/game/menus/DailyRewardFixture.h"

namespace game {
namespace {

class ReceiveRewardPlaneTest : public testutil::DailyRewardTest {
 protected:
  ReceiveRewardPlane* Push() {
    // Only an EXPECT is possible here because the method returns a value, so the caller must check
    // the pointer itself before using it.
    EXPECT_TRUE(ui->HttpPush(UIType::RecieveRewardPlane));
    return Received();
  }
  // The card's x scale tells how far the pop-in has come: 0 when a showing starts, above 1 at the
  // peak, and exactly 1 once it has settled.
  float CardScale() const { return Find(Received(), "DoAnimation")->transform()->localScale.x; }
};

TEST_F(ReceiveRewardPlaneTest, ItCannotBeClosedBeforeItsPopInEndsOnEveryShowing) {
  auto* w = Push();
  ASSERT_NE(w, nullptr);
  int closed = 0;
  // The same window is shown twice, because the second showing has to lock the close button again
  // although the first has already run to its end.
  for (int showing = 0; showing < 2; ++showing) {
    if (showing == 1) {
      ASSERT_TRUE(ui->HttpPush(UIType::RecieveRewardPlane));
    }
    w->ShowRecievedPlane(SignInGiftType::Coin, 150, "", "", [&] { ++closed; });
    EXPECT_EQ(CardScale(), 0.0f);
    // A quarter of a second gives a scale of about 0.75, and a press this early must leave the
    // window open.
    RunFor(0.25);
    EXPECT_NEAR(CardScale(), 0.75f, 0.05f) << "growing, linearly";
    Click(w, "Button_CloseReceived");
    EXPECT_TRUE(ReceivedShown()) << "showing " << showing;
    RunFor(0.3);  // 0.55 s: past the peak, settling
    EXPECT_GT(CardScale(), 1.0f);
    Click(w, "Button_CloseReceived");
    EXPECT_TRUE(ReceivedShown()) << "showing " << showing;
    // Now 0.25 + 0.3 + 0.1 = 0.65 s have passed. The scale must be exactly 1 here, and the next
    // press both closes the window and runs the callback once.
    RunFor(0.1);
    EXPECT_EQ(CardScale(), 1.0f);
    Click(w, "Button_CloseReceived");
    EXPECT_FALSE(ReceivedShown()) << "showing " << showing;
    EXPECT_EQ(closed, showing + 1);
  }
}

TEST_F(ReceiveRewardPlaneTest, AShowingDuringAnotherPopInWaitsForItsOwnAndForgetsTheOldCallback) {
  auto* w = Push();
  int firstCalls = 0;
  w->ShowRecievedPlane(SignInGiftType::Coin, 10, "", "", [&] { ++firstCalls; });
  RunFor(0.4);
  // This starts 0.4 s into the first pop-in and brings no callback of its own, so a later close
  // has nothing to call.
  w->ShowRecievedPlane(SignInGiftType::Coin, 20, "", "", nullptr);
  RunFor(0.3);  // the first pop-in would have ended by now
  EXPECT_FALSE(w->IsCanClosedRecievePlane());
  Click(w, "Button_CloseReceived");
  EXPECT_TRUE(ReceivedShown());
  // That makes 0.3 + 0.35 = 0.65 s since the second showing, enough for its own pop-in to end.
  RunFor(0.35);
  EXPECT_TRUE(w->IsCanClosedRecievePlane());
  Click(w, "Button_CloseReceived");
  EXPECT_FALSE(ReceivedShown());
  EXPECT_EQ(firstCalls, 0) << "the first showing's callback belongs to it";
}

TEST_F(ReceiveRewardPlaneTest, EachGiftShowsItsPictureAndText) {
  struct Case {
    SignInGiftType type;
    int amount;
    const char* name;
    const char* picture;
    bool coin, gun;
    const char* text;
  };
  const Case cases[] = {
      {SignInGiftType::Coin, 5000, "", "", true, false, "X5000"},
      {SignInGiftType::Grenade, 3, "", "WeaponSprite/Shop/Grenade Pack", false, true, "X3"},
      {SignInGiftType::MedicalBag, 2, "", "WeaponSprite/Shop/Medical Kit Pack", false, true, "X2"},
      {SignInGiftType::Gun, 1, "Breaker 12", "WeaponSprite/Shop/Breaker 12", false, true,
       "Breaker 12"},
  };
  auto* w = Push();
  // The window stays open between cases, so each showing also has to undo the one before: the
  // grenade case fails if the coin picture of the first case is still on.
  for (const auto& c : cases) {
    w->ShowRecievedPlane(c.type, c.amount, c.name, c.picture, nullptr);
    EXPECT_EQ(ShownAt(w, "Image_CoinImg"), c.coin) << c.text;
    EXPECT_EQ(ShownAt(w, "Image_Gun"), c.gun) << c.text;
    EXPECT_EQ(TextAt(w, "Text_RecievedNum"), c.text);
    if (c.gun) {
      EXPECT_EQ(Find(w, "Image_Gun")->GetComponent<engine::Image>()->sprite, c.picture);
    }
  }
}

TEST_F(ReceiveRewardPlaneTest, ItSpeaksTheGameLanguage) {
  const std::pair<GameLanguage, const char*> cases[] = {
      {GameLanguage::English, "Reward Received"},
      {GameLanguage::ChineseSimplified, "获得奖励"},
      {GameLanguage::Japanese, "報酬を獲得しました"}};
  auto* w = Push();
  for (auto [language, title] : cases) {
    // The language changes while the window exists, so the title has to be looked up at each
    // showing and not just when the window is built.
    SetLanguage(language);
    w->ShowRecievedPlane(SignInGiftType::Coin, 1, "", "", nullptr);
    EXPECT_EQ(TextAt(w, "Text_Title"), title);
  }
}

TEST_F(ReceiveRewardPlaneTest, OfferwallCoinsShowInItOverTheOpenWindowAndItClosesFromThePopUps) {
  auto* ads = engine::GameObject::Create("Ads")->AddComponent<AdIronSourcesManager>();
  Frames(1);
  ASSERT_TRUE(ui->Push(UIType::SignPlane));
  ads->OfferwallAdCreditedEvent({{"credits", "150"}, {"totalCredits", "150"}});
  Frames(1);
  EXPECT_EQ(Money(), 150);
  ASSERT_TRUE(ReceivedShown());
  EXPECT_EQ(TextAt(Received(), "Text_RecievedNum"), "X150");
  EXPECT_TRUE(ShownAt(Received(), "Image_CoinImg"));
  // The reward sits on the pop-up stack, apart from the ordinary windows, so the current type does
  // not change while it is open or after it closes.
  EXPECT_EQ(ui->GetCurrentUIType(), UIType::SignPlane) << "the calendar stays where it was";
  CloseReceived();
  EXPECT_FALSE(ReceivedShown());
  EXPECT_TRUE(ui->HttpWindowStack().empty());
  EXPECT_EQ(ui->GetCurrentUIType(), UIType::SignPlane);
}

}  // namespace
}  // namespace game
