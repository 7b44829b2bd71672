// The player record: its own keys and defaults, the level marks that only rise, the item
// counters, and its part in the integer event traffic.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "game/data/ArchiveData.h"
#include "game/data/GameRecords.h"
#include "game/frame/GameTypes.h"
#include "game/frame/GameValue.h"
#include "game/mission/Player.h"
#include "kit/tween/TweenEventDispatcher.h"
#include "tests/support/WorldFixture.h"

namespace game {
namespace {

// Counts the MONEYCHANGED events. The listener is added before any Player exists, so the event
// raised by the starting coins is counted as well.
class PlayerTest : public testsupport::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    dispatcher().AddListener(static_cast<int>(Events::MONEYCHANGED),
                             [this](const kit::TweenEvent& e) {
                               ++moneyChanged;
                               // The event carries no amount; whoever listens has to read the new
                               // balance from the record.
                               EXPECT_FALSE(e.data.has_value());
                             });
  }
  static kit::TweenEventDispatcher& dispatcher() { return kit::TweenEventDispatcher::Instance(); }
  Player* MakePlayer() {
    return engine::GameObject::Create("PlayerHandler")->AddComponent<Player>();
  }
  // The unlikely fallback of -99 keeps a missing key apart from a stored 0.
  int Stored(const char* key, int absent = -99) const { return prefs->GetInt(key, absent); }

  int moneyChanged = 0;
};

TEST_F(PlayerTest, AFirstStartStoresTheStartingCoinsAndKitsOnce) {
  auto* p = MakePlayer();
  EXPECT_EQ(Stored("money"), 500);
  EXPECT_EQ(p->Money, 500);
  EXPECT_EQ(Stored("Medikit"), 2);
  // The coins raise one event and the kits add none.
  EXPECT_EQ(moneyChanged, 1);
  // Nothing else of its own is written, and the archive is not touched.
  for (const char* key : {"Level1", "Level2", "Level3", "Gun2Active", "Gun2Ammo", "Bomb", "lpmi"})
    EXPECT_FALSE(prefs->HasKey(key)) << key;
  EXPECT_FALSE(prefs->HasKey("PlayerMoney"));
  // A clean device: gun 1 is owned, the others not; an unknown item counts nothing.
  EXPECT_TRUE(p->IsGunActived(1));
  EXPECT_FALSE(p->IsGunActived(2));
  EXPECT_FALSE(p->IsGunActived(4));
  EXPECT_EQ(p->GetMaterialCount(7), 0);
  EXPECT_EQ(p->GetMaterialCount(Player::kMedikitId), 2);
  EXPECT_EQ(p->GetMaterialCount(Player::kBombId), 0);

  // The next start finds both and raises nothing.
  engine::World::Instance().Reset();
  // Preferences outlive the world reset, which is how this stands for a second start. 80 differs
  // from the starting 500, so writing the default again would show.
  prefs->SetInt("money", 80);
  moneyChanged = 0;
  EXPECT_EQ(MakePlayer()->Money, 80);
  EXPECT_EQ(moneyChanged, 0);
}

TEST_F(PlayerTest, LevelMarksOnlyRiseAndOpenTheLevelAfterThem) {
  prefs->SetInt("Level1", 4);
  prefs->SetInt("Level2", 5);
  auto* p = MakePlayer();
  EXPECT_EQ(p->Level1Max(), 4);
  // 3 is below the stored 5, so neither the mark nor the preference moves; the 7 further down
  // raises both.
  p->SetLevel2Max(3);
  EXPECT_EQ(p->Level2Max(), 5);
  EXPECT_EQ(Stored("Level2"), 5);
  p->SetLevel2Max(7);
  EXPECT_EQ(p->Level2Max(), 7);
  EXPECT_EQ(Stored("Level2"), 7);
  // A mark of 4 opens levels up to 5, so 6 and 7 stay locked. Zero and negative levels count as
  // unlocked.
  for (int j = -1; j <= 7; ++j) EXPECT_EQ(p->IsLevelUnlocked(1, j), j <= 5) << j;
  // Map 4 has no mark, so even its first level is closed.
  EXPECT_FALSE(p->IsLevelUnlocked(4, 1));
  // The level after the mark, no further than the map has.
  GameValue::SetMapLevelCount(1, 40);
  // The count equals the mark, so the next level would be 8 and is held at 7. Map 1 has room and
  // gives 4 + 1 = 5.
  GameValue::SetMapLevelCount(2, 7);
  EXPECT_EQ(p->GetSceneCurrentLevel(1), 5);
  EXPECT_EQ(p->GetSceneCurrentLevel(2), 7);
  // An unknown map gives 0 rather than a first level.
  EXPECT_EQ(p->GetSceneCurrentLevel(9), 0);
  p->SetLevelRecord(3, 2);
  // Map 8 has no mark of its own, so the record is dropped without creating a key.
  p->SetLevelRecord(8, 30);
  EXPECT_EQ(p->Level3Max(), 2);
  EXPECT_FALSE(prefs->HasKey("Level8"));
}

TEST_F(PlayerTest, GunsAndCountersByItemId) {
  auto* p = MakePlayer();
  // Ammunition is already there, so setting it to 10 can be told from adding 10, which would give
  // 40.
  prefs->SetInt("Gun2Ammo", 30);
  p->BuyGun(2);
  EXPECT_EQ(Stored("Gun2Active"), 1);
  EXPECT_EQ(Stored("Gun2Ammo"), 10) << "set, not added";
  EXPECT_TRUE(p->IsGunActived(2));
  // Gun 5 is not one the record knows, so buying it stores nothing.
  p->BuyGun(5);
  EXPECT_FALSE(prefs->HasKey("Gun5Active"));
  const struct {
    int id;
    const char* key;
  } counters[] = {{2, "Gun2Ammo"}, {3, "Gun3Ammo"}, {101, "Medikit"}, {102, "Bomb"}};
  for (auto [id, key] : counters) {
    SCOPED_TRACE(id);
    // Read afresh for each item because they start from different counts: gun 2 goes from 10 to 14
    // and the medikits from 2 to 6.
    const int before = p->GetMaterialCount(id);
    p->BuyGunAmmo(id, 4);
    EXPECT_EQ(p->GetMaterialCount(id), before + 4);
    EXPECT_EQ(Stored(key), before + 4);
  }
  p->BuyGunAmmo(7, 4);
  EXPECT_EQ(p->GetMaterialCount(7), 0);
  // One below the largest 32-bit int, so adding 10 would overflow. The value is written behind the
  // record's back, which also shows that counters are read from the preferences when used.
  prefs->SetInt("Bomb", 2147483646);
  p->BuyGunAmmo(Player::kBombId, 10);
  EXPECT_EQ(p->BombCount(), 2147483647) << "a counter at its top stays there";
  p->SetLastPlayMapIndex(6);
  EXPECT_EQ(Stored("lpmi"), 6);
}

TEST_F(PlayerTest, MoneyUsedSpendsWhatItCarriesAndIgnoresAnEmptyEvent) {
  auto* p = MakePlayer();
  moneyChanged = 0;
  dispatcher().Dispatch(static_cast<int>(Events::MONEYUSED));
  EXPECT_EQ(p->Money, 500);
  EXPECT_EQ(moneyChanged, 0);
  // An amount may arrive as text or as an int, and a negative one pays back: 500 - 120 = 380, then
  // 380 + 30 = 410. Each of the two raises one change event.
  dispatcher().Dispatch(static_cast<int>(Events::MONEYUSED), std::string("120"));
  dispatcher().Dispatch(static_cast<int>(Events::MONEYUSED), -30);
  EXPECT_EQ(p->Money, 410);
  EXPECT_EQ(Stored("money"), 410);
  EXPECT_EQ(moneyChanged, 2);
  // Deactivated, it stops listening.
  p->gameObject()->SetActive(false);
  dispatcher().Dispatch(static_cast<int>(Events::MONEYUSED), 100);
  EXPECT_EQ(p->Money, 410);
}

TEST_F(PlayerTest, OneLiveRecordAndCurrentUserFindsOrMakesIt) {
  auto* made = Player::CurrentUser();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject()->name(), "PlayerHandler");
  EXPECT_EQ(Player::CurrentUser(), made);
  // A second one removes itself and does not double what the events spend.
  engine::GameObject::Create("Another")->AddComponent<Player>();
  // The surplus record is gone only after a frame has run.
  Frames(1);
  EXPECT_EQ(Player::CurrentUser(), made);
  EXPECT_EQ(engine::GameObject::Find("Another"), nullptr);
  dispatcher().Dispatch(static_cast<int>(Events::MONEYUSED), 100);
  // One listener spends 100 of the 500 once; a second one still listening would have left 300.
  EXPECT_EQ(made->Money, 400);
  EXPECT_EQ(
      kit::TweenEventDispatcher::Instance().ListenerCount(static_cast<int>(Events::MONEYUSED)), 1u);
}

TEST_F(PlayerTest, AFinishedLevelPaysForTheTimeLeftHereAndInTheArchive) {
  auto* p = MakePlayer();
  // The archive starts from 1000 and the record from 500, so the two payments can be checked
  // apart.
  ArchiveData::GetInstance().SetPlayerMoney(1000);
  // FinishType keeps its default, which is treated as a win.
  GameRecords won;
  won.MapId = 2;
  won.Level = 6;
  won.TimeLeft = 30;
  p->OnGameFinish(std::any(won));
  EXPECT_EQ(p->Money, 500 + 30 * GameValue::moneyPerTimeLeft);
  EXPECT_EQ(ArchiveData::GetInstance().GetPlayerMoney(), 1000 + 30 * GameValue::moneyPerTimeLeft);
  EXPECT_EQ(p->Level2Max(), 6);
  GameRecords lost = won;
  lost.FinishType = GameFinishType::Failed;
  // Level 9 is above the mark of 6, so a lost run that raised the mark would be noticed.
  lost.Level = 9;
  p->OnGameFinish(std::any(lost));
  EXPECT_EQ(p->Level2Max(), 6) << "a lost level opens nothing";
  const int money = p->Money;
  // Neither a payload of the wrong type nor an empty one may change the balance.
  p->OnGameFinish(std::any(42));
  p->OnGameFinish(std::any());
  EXPECT_EQ(p->Money, money);
}

}  // namespace
}  // namespace game
