// The coin counter's count-up from the old balance to the new one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/frame/EventStringEnum.h"
#include "game/menus/AssetCoin.h"
#include "tests/game/menus/HubTestFixture.h"

namespace game {
namespace {

using testutil::HubTest;

TEST(AssetCoinStep, RoundsTowardsPlusInfinityAndNeverStalls) {
  struct Case {
    int from, to, frames, step;
  } cases[] = {
      {1000, 1100, 50, 2}, {1000, 899, 50, -2}, {1000, 1000, 50, 0},
      {1000, 1001, 50, 1}, {1000, 999, 50, -1},  // -0.02 rounds to 0, which would never arrive
      {0, 10, 0, 10},                            // no frames: one step
  };
  for (auto& c : cases)
    EXPECT_EQ(AssetCoin::StepFor(c.from, c.to, c.frames), c.step) << c.from << " -> " << c.to;
}

class AssetCoinTest : public HubTest {
 protected:
  AssetCoin* MakeCounter(bool withText = true) {
    auto* obj = engine::GameObject::Create("AssetCoin", canvas->transform());
    obj->SetActive(false);
    if (withText)
      engine::GameObject::Create("Text_Num", obj->transform())->AddComponent<engine::Text>();
    coin = obj->AddComponent<AssetCoin>();
    obj->SetActive(true);
    Frames(1);  // Start
    return coin;
  }
  std::string Shown() const {
    auto* t = engine::FindDeepChild(coin->gameObject(), "Text_Num");
    return t ? t->GetComponent<engine::Text>()->text : "";
  }
  // Every value written from the change on, until the counter settles.
  std::vector<std::string> CountFrom(int spend) {
    std::vector<std::string> seen;
    ArchiveData::GetInstance().UseMoney(spend);
    for (int i = 0; i < 200; ++i) {
      if (seen.empty() || seen.back() != Shown()) seen.push_back(Shown());
      Frames(1);
    }
    return seen;
  }
  AssetCoin* coin = nullptr;
};

TEST_F(AssetCoinTest, CountsFromTheOldBalanceToTheNewOne) {
  struct Case {
    int start, spend;
    std::size_t writes;
    std::string first;
  } cases[] = {
      {1000, -100, 50, "1002"},  // +2 a frame
      {1000, 101, 51, "998"},    // -2 a frame, the last coin jumped
      {1000, -1, 1, "1001"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.spend);
    AssetCoin::ForgetShownBalance();
    ArchiveData::GetInstance().SetPlayerMoney(c.start);
    MakeCounter();
    EXPECT_EQ(Shown(), std::to_string(c.start));
    auto seen = CountFrom(c.spend);
    const std::string target = std::to_string(c.start - c.spend);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.size(), c.writes);
    EXPECT_EQ(seen.front(), c.first);
    EXPECT_EQ(seen.back(), target);
    EXPECT_EQ(coin->currentDisplay, c.start - c.spend);
    EXPECT_EQ(coin->addTo, c.start - c.spend);
    engine::Destroy(coin->gameObject());
    Frames(1);
  }
}

// A level's reward is paid as the level is left, when no counter is listening: the menu's
// next counter counts it in from what the last one showed.
TEST_F(AssetCoinTest, CoinsPaidWhileNoCounterWasUpCountUpOnTheNextOne) {
  ArchiveData::GetInstance().SetPlayerMoney(1000);
  MakeCounter();
  engine::Destroy(coin->gameObject());
  Frames(1);
  ArchiveData::GetInstance().UseMoney(-4000);
  MakeCounter();
  EXPECT_EQ(Shown(), "1080") << "from what the last counter showed, in steps of 80";
  EXPECT_EQ(coin->addTo, 5000);
  Frames(60);
  EXPECT_EQ(Shown(), "5000");
  EXPECT_EQ(coin->currentDisplay, 5000);

  // The same balance again: shown at once.
  engine::Destroy(coin->gameObject());
  Frames(1);
  MakeCounter();
  EXPECT_EQ(Shown(), "5000");
}

TEST_F(AssetCoinTest, AChangeOfZeroShowsTheValueAtOnce) {
  ArchiveData::GetInstance().SetPlayerMoney(500);
  MakeCounter();
  EventDispatcher::GetInstance().GetEventManagerInstance().TriggerEvent<int>(
      EventStringEnum::OnMoneyNumChanged, 500);
  EXPECT_EQ(Shown(), "500");
  EXPECT_EQ(coin->currentDisplay, 500);
}

TEST_F(AssetCoinTest, WithoutTextTheTargetIsStoredAtOnce) {
  ArchiveData::GetInstance().SetPlayerMoney(100);
  MakeCounter(false);
  ArchiveData::GetInstance().UseMoney(-900);
  EXPECT_EQ(coin->currentDisplay, 1000);
}

TEST_F(AssetCoinTest, AnInactiveCounterIgnoresChanges) {
  ArchiveData::GetInstance().SetPlayerMoney(100);
  MakeCounter();
  coin->gameObject()->SetActive(false);
  ArchiveData::GetInstance().UseMoney(-50);
  Frames(5);
  EXPECT_EQ(Shown(), "100");
}

TEST_F(AssetCoinTest, TheHubsCounterOpensNothingWithoutAWindowController) {
  ArchiveData::GetInstance().SetPlayerMoney(250);
  MakeHub();
  Frames(2);
  auto* text = Find("AssetCoin")->GetComponentInChildren<engine::Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(
      engine::FindDeepChild(Find("AssetCoin"), "Text_Num")->GetComponent<engine::Text>()->text,
      "250");
  Click("Button_Add");  // the shop needs the window controller; nothing breaks without one
  EXPECT_NE(MapChoosePlane::Instance(), nullptr);
}

}  // namespace
}  // namespace game
