// Every stored counter driven at the top of its range by the action that raises it.
#include <climits>
#include <functional>

#include "engine/prefs/Preferences.h"
#include "game/data/ArchiveData.h"
#include "game/data/GamePlayData.h"
#include "game/data/SaturatingAdd.h"
#include "game/hud/UIFinish.h"
#include "game/menus/ShopPlane.h"
#include "game/menus/TryWeaponPlane.h"
#include "game/mission/MissionReward.h"
#include "tests/game/hud/HudTestFixture.h"

namespace hudtest {
namespace {

using game::ArchiveData;

// Drives the real shop, trial and finish screens, so that the limits are tested where the counters
// are raised and not just in the setters.
class CounterLimitTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    MakeStore();
    shop = Make<game::ShopPlane>("UIInterface/ShopPlane");
    trial = Make<game::TryWeaponPlane>("UIInterface/TryWeaponPlane");
    finishObj = engine::Resources::Instantiate("UIInterface/InLevel/UIFinish", canvas->transform());
    // A fatal failure in SetUp makes the framework skip the test body, so the actions below can
    // use these pointers unchecked.
    ASSERT_TRUE(shop && trial && finishObj);
    gm = MakeGameManager();
    Frames(1);
  }

 public:  // for the table's actions
  // Public because the lambdas run inside a class derived from this one but hold a plain
  // CounterLimitTest reference, through which protected members are out of reach.
  void BuyItem(int index) {
    shop->currentIndex = index;
    shop->OnClickBuyGunBtn();
  }
  void WinLevel(int kills, int heads) {
    // The totals have to be in place before the screen is switched on, as that is when it counts
    // them.
    gm->killEnemyNum = kills;
    gm->headShotNum = heads;
    finishObj->SetActive(false);  // a fresh activation counts the totals again
    finishObj->SetActive(true);
    finishObj->GetComponent<game::UIFinish>()->SetGameEndValue(true, 60);
  }

  game::ShopPlane* shop = nullptr;
  game::TryWeaponPlane* trial = nullptr;
  engine::GameObject* finishObj = nullptr;
  game::GameManager* gm = nullptr;
};

TEST_F(CounterLimitTest, EveryCounterStopsAtTheTopOfItsRange) {
  struct Case {
    const char* what;
    const char* key;
    int start;
    std::function<void(CounterLimitTest&)> raise;
  };
  const Case cases[] = {
      {"kills of a won level", "KillNum", INT_MAX - 1, [](auto& t) { t.WinLevel(3, 0); }},
      {"headshots of a won level", "HeadshotNum", INT_MAX, [](auto& t) { t.WinLevel(1, 2); }},
      {"a grenade pack", "TolmekGrenadeNum", INT_MAX - 3, [](auto& t) { t.BuyItem(3); }},
      {"a medical-kit pack", "TolmekHealthNum", INT_MAX - 1, [](auto& t) { t.BuyItem(4); }},
      {"a grenade trial", "TolmekGrenadeNum", INT_MAX - 2,
       [](auto& t) {
         t.trial->SetTryWeaponIndex(game::testutil::Pack(20, "Grenade", 0, true), false);
         // The pack is paid for by an advert: one must be loaded before the click, and the
         // grenades come with the positive answer.
         game::testutil::FakeAds::loaded = true;
         t.trial->OnClickWatchAds();
         game::testutil::FakeAds::Answer(true);
       }},
      {"a reward", "PlayerMoney", INT_MAX - 5,
       [](auto&) { ArchiveData::GetInstance().UseMoney(-1000); }},
      {"the largest reward there is", "PlayerMoney", 1,
       [](auto&) { ArchiveData::GetInstance().UseMoney(INT_MIN); }},
      {"a doubled reward", "PlayerMoney", 0,
       [](auto&) {
         game::mission::MissionReward reward;
         // Twice this amount is far beyond an int, so both the amount, which Double changes in
         // place, and the stored balance must end at INT_MAX.
         int amount = INT_MAX - 10;
         reward.Finish();
         reward.Settle(amount);
         reward.Double(amount, nullptr);
         EXPECT_EQ(amount, INT_MAX);
       }},
      {"a change worth saving", "SavedDataVersion", INT_MAX,
       [](auto&) { game::GamePlayData::AddLocalDataVersion(); }},
  };
  auto& store = engine::Preferences::Current();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store.SetInt("PlayerMoney", 1000);  // enough for every pack
    // Comes after the money line so that a case about PlayerMoney itself keeps its own start value
    // instead of 1000.
    store.SetInt(c.key, c.start);
    c.raise(*this);
    EXPECT_EQ(store.GetInt(c.key), INT_MAX);
  }
}

// The second number is taken as 64 bits wide. INT_MIN + INT64_MAX is still a huge positive sum and
// stops at INT_MAX; cut down to an int first, INT64_MAX would be -1 and the result would land at
// the wrong end.
TEST(SaturatingAddTest, StopsAtBothEnds) {
  EXPECT_EQ(game::SaturatingAdd(INT_MAX, 1), INT_MAX);
  EXPECT_EQ(game::SaturatingAdd(INT_MIN, -1), INT_MIN);
  EXPECT_EQ(game::SaturatingAdd(INT_MIN, INT64_MAX), INT_MAX);
  EXPECT_EQ(game::SaturatingAdd(INT_MAX, INT64_MIN), INT_MIN);
  EXPECT_EQ(game::SaturatingAdd(-5, 7), 2);
}

}  // namespace
}  // namespace hudtest
