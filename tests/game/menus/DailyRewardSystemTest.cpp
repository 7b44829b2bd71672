// The seven-day calendar: its schedule from the first opening, collections (several days at once,
// doubled by a video), the restart after day 7, and what a moved clock or zone may not change.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "game/frame/GameConfig.h"
#include "game/menus/DailyRewardSystem.h"
#include "tests/game/menus/DailyRewardFixture.h"
#include "tests/support/TempDir.h"

namespace game {
namespace {

using testsupport::Utc;

class DailyRewardSystemTest : public testutil::DailyRewardTest {
 protected:
  // Day n's state as the calendar draws it.
  static DailyRewardDay::State StateOf(DailyRewardSystem* c, int day) {
    return c->Day(day)->ShownState();
  }
  std::vector<int> ReadyDays(DailyRewardSystem* c) const {
    std::vector<int> ready;
    for (int day = 1; day <= 7; ++day)
      if (StateOf(c, day) == DailyRewardDay::State::Ready) ready.push_back(day);
    return ready;
  }
  std::vector<int> TakenDays() const {
    std::vector<int> taken;
    for (int day = 1; day <= 7; ++day)
      if (Pref(DailyBonusStore::TakenKey(day)) == "true") taken.push_back(day);
    return taken;
  }
};

TEST_F(DailyRewardSystemTest, AFirstOpeningAt18HoursOpensDayTwoAt18HoursTheNextDay) {
  auto* c = Open();
  ASSERT_NE(c, nullptr);
  for (int day = 1; day <= 7; ++day) EXPECT_EQ(Pref(DailyBonusStore::TakenKey(day)), "false");
  EXPECT_EQ(Pref("day2Time"), "2030-03-15T18:00:00+00:00");
  EXPECT_EQ(Pref("day7Time"), "2030-03-20T18:00:00+00:00");
  EXPECT_EQ(ReadyDays(c), std::vector<int>{1});
  EXPECT_EQ(c->Day(2)->StatusText(), "1d 00:00:00");
  EXPECT_EQ(c->Day(7)->StatusText(), "6d 00:00:00");

  // Midnight is not the next day; one second before 18:00 is not either.
  c = Later(6 * kHour + 1);  // 00:00:01 on the 15th
  EXPECT_EQ(ReadyDays(c), std::vector<int>{1});
  EXPECT_EQ(c->Day(2)->StatusText(), "17:59:59");
  c = Later(18 * kHour - 2);  // 17:59:59
  EXPECT_EQ(ReadyDays(c), std::vector<int>{1});
  EXPECT_EQ(c->Day(2)->StatusText(), "00:00:01");
  c = Later(1);
  EXPECT_EQ(ReadyDays(c), (std::vector<int>{1, 2}));
}

TEST_F(DailyRewardSystemTest, FiveDaysLaterDaysTwoToSixArePaidInOneCollectionShowingDayTwosGun) {
  auto* c = Open();
  Click(c, "Button_Collect");
  EXPECT_EQ(Money(), 5000);
  ASSERT_TRUE(ReceivedShown());
  EXPECT_EQ(Received()->ShownGiftType(), SignInGiftType::Coin);
  EXPECT_EQ(TextAt(Received(), "Text_RecievedNum"), "X5000");
  EXPECT_FALSE(CalendarShown()) << "a collection closes the calendar";
  const int versionAfterDayOne = ArchiveData::GetInstance().GetLocalSavedVersion();
  EXPECT_EQ(versionAfterDayOne, 2) << "the coins and the collection each count for the cloud";

  c = Later(5 * kDay);
  EXPECT_EQ(ReadyDays(c), (std::vector<int>{2, 3, 4, 5, 6}));
  const WeaponItem* gun = c->FirstWeapon();
  ASSERT_NE(gun, nullptr);
  ASSERT_FALSE(gun->owned);
  Click(c, "Button_Collect");

  EXPECT_EQ(Money(), 5000 + 10000 + 20000 + 40000 + 80000);
  EXPECT_EQ(TakenDays(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  ASSERT_TRUE(ReceivedShown());
  EXPECT_EQ(Received()->ShownGiftType(), SignInGiftType::Gun);
  EXPECT_EQ(TextAt(Received(), "Text_RecievedNum"), gun->displayName);
  EXPECT_TRUE(ShownAt(Received(), "Image_Gun"));
  EXPECT_FALSE(ShownAt(Received(), "Image_CoinImg"));
  EXPECT_EQ(Find(Received(), "Image_Gun")->GetComponent<engine::Image>()->sprite,
            gun->shopGunSprite);
  EXPECT_TRUE(gun->owned);
  EXPECT_EQ(ArchiveData::GetInstance().GetFirstWeaponIndex(), gun->id);
  EXPECT_EQ(Pref("weapon")[static_cast<std::size_t>(gun - store->weapons.data())], '1');
  EXPECT_EQ(games->Uploads(), 1);
}

TEST_F(DailyRewardSystemTest, AVideoDoublesTheCoinsOfEveryDayPaidButNotTheGuns) {
  Gun(Open()->FirstWeapon()->displayName)->owned = true;  // day 2 then pays nothing
  auto* c = Later(2 * kDay);
  EXPECT_EQ(ReadyDays(c), (std::vector<int>{1, 2, 3}));

  // No video loaded: the message, nothing paid.
  testutil::FakeAds::loaded = false;
  Click(c, "Button_CollectDouble");
  EXPECT_EQ(LastToast(), "Ads No Fill");
  // A video closed early pays nothing either.
  testutil::FakeAds::loaded = true;
  Click(c, "Button_CollectDouble");
  testutil::FakeAds::Answer(false);
  EXPECT_EQ(Money(), 0);
  EXPECT_TRUE(TakenDays().empty());

  Click(c, "Button_CollectDouble");
  testutil::FakeAds::Answer(true);
  Frames(1);
  EXPECT_EQ(Money(), (5000 + 10000) * 2);
  EXPECT_EQ(TakenDays(), (std::vector<int>{1, 2, 3})) << "an owned gun's day is still taken";
  EXPECT_EQ(Received()->ShownGiftType(), SignInGiftType::Coin);
  EXPECT_EQ(TextAt(Received(), "Text_RecievedNum"), "X30000");
}

TEST_F(DailyRewardSystemTest, TheMessagesSpeakTheGameLanguage) {
  const std::pair<GameLanguage, const char*> collected[] = {
      {GameLanguage::English, "Reward Collected"},
      {GameLanguage::ChineseSimplified, "奖励已领取"},
      {GameLanguage::ChineseTraditional, "獎勵已領取"},
      {GameLanguage::Japanese, "集められた報酬"},
      {GameLanguage::Portuguese, "Recompensa Coletada"}};
  const std::pair<GameLanguage, const char*> noFill[] = {
      {GameLanguage::English, "Ads No Fill"},
      {GameLanguage::ChineseSimplified, "广告无填充"},
      {GameLanguage::ChineseTraditional, "廣告無填充"},
      {GameLanguage::Japanese, "広告なし"},
      {GameLanguage::Portuguese, "Anúncios sem preenchimento"}};
  auto* c = Open();
  Click(c, "Button_Collect");
  c = Later(kHour);
  const int money = Money();
  for (auto [language, text] : collected) {
    SetLanguage(language);
    Click(c, "Button_Collect");
    EXPECT_EQ(LastToast(), text);
    EXPECT_EQ(Money(), money) << "nothing was ready";
  }
  testutil::FakeAds::loaded = false;
  for (auto [language, text] : noFill) {
    SetLanguage(language);
    Click(c, "Button_CollectDouble");
    EXPECT_EQ(LastToast(), text);
  }
}

TEST_F(DailyRewardSystemTest, AfterDaySevenTheNextWindowStartsANewCalendarWithDayOneReady) {
  auto* c = Open();
  Click(c, "Button_Collect");
  c = Later(6 * kDay);
  Click(c, "Button_Collect");
  EXPECT_EQ(TakenDays(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(Received()->ShownGiftType(), SignInGiftType::Gun);
  EXPECT_EQ(TextAt(Received(), "Text_RecievedNum"), c->FinallyWeapon()->displayName)
      << "day 7's gun is the one shown when both guns come together";

  // The same window opened again changes nothing...
  c = Later(kDay);
  EXPECT_TRUE(ReadyDays(c).empty());
  const int money = Money();
  Click(c, "Button_Collect");
  EXPECT_EQ(Money(), money);
  // ...the next one made starts again, counted from now.
  c = Recreate();
  EXPECT_TRUE(TakenDays().empty());
  EXPECT_EQ(ReadyDays(c), std::vector<int>{1});
  EXPECT_EQ(Pref("day2Time"), "2030-03-22T18:00:00+00:00");
  Click(c, "Button_Collect");
  EXPECT_EQ(Money(), money + 5000);
}

TEST_F(DailyRewardSystemTest, ACalendarDrawsEachDaysPrizeItsMarkAndTheTimeLeft) {
  SetLanguage(GameLanguage::Japanese);
  auto* c = Open();
  EXPECT_EQ(TextAt(c, "Text_Title"), "デイリー報酬");
  EXPECT_EQ(TextAt(c, "Button_Collect/Text"), "受け取る");
  const char* coin = "UIInterface/DailyBonus/Coin";
  for (int day = 1; day <= 7; ++day) {
    const std::string cell = "Day" + std::to_string(day);
    EXPECT_EQ(TextAt(c, cell + "/Text_Day"), std::to_string(day) + "日目");
    const auto* picture = Find(c, cell + "/Image_Prize")->GetComponent<engine::Image>();
    const WeaponItem* gun = day == 2 ? c->FirstWeapon() : day == 7 ? c->FinallyWeapon() : nullptr;
    EXPECT_EQ(picture->sprite, gun ? gun->shopGunSprite : coin) << day;
    EXPECT_EQ(TextAt(c, cell + "/Text_Prize"),
              gun ? gun->displayName
                  : std::to_string(GameConfig::dailyRewardMoney[day == 1 ? 0 : day - 2]));
    EXPECT_FALSE(ShownAt(c, cell + "/Image_Done")) << day;
  }
  EXPECT_TRUE(ShownAt(c, "Day1/Image_Ready"));
  EXPECT_FALSE(ShownAt(c, "Day2/Image_Ready"));
  EXPECT_EQ(TextAt(c, "Day3/Text_Time"), "2日 00:00:00");

  // The countdowns run while the calendar is up, and a day that opens meanwhile is ready.
  engine::WallClock::Advance(kDay - 2);
  Frames(1);
  EXPECT_EQ(TextAt(c, "Day2/Text_Time"), "00:00:02");
  engine::WallClock::Advance(2);
  Frames(1);
  EXPECT_EQ(TextAt(c, "Day2/Text_Time"), "受け取れます");
  Click(c, "Button_Collect");
  c = Later(kHour);
  for (int day = 1; day <= 2; ++day) {
    EXPECT_TRUE(ShownAt(c, "Day" + std::to_string(day) + "/Image_Done")) << day;
    EXPECT_EQ(TextAt(c, "Day" + std::to_string(day) + "/Text_Time"), "受け取り済み");
  }
  EXPECT_FALSE(ShownAt(c, "Day3/Image_Done"));
}

// Going back in time must not take away a day the player has been shown ready; a trip across
// time zones must neither bring a day nearer nor push it away.
TEST_F(DailyRewardSystemTest, AClockSetBackKeepsTheDaysShownReady) {
  Click(Open(), "Button_Collect");
  auto* c = Later(2 * kDay);
  EXPECT_EQ(ReadyDays(c), (std::vector<int>{2, 3}));
  // The player closes the calendar, sets the clock three days back and starts the game again.
  c = Later(-3 * kDay);
  EXPECT_EQ(ReadyDays(c), (std::vector<int>{2, 3}));
  c = Recreate();
  EXPECT_EQ(ReadyDays(c), (std::vector<int>{2, 3}));
  EXPECT_EQ(c->Day(4)->StatusText(), "4d 00:00:00") << "a day never shown is not ready early";
  Click(c, "Button_Collect");
  EXPECT_EQ(TakenDays(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Money(), 5000 + 10000);
}

TEST_F(DailyRewardSystemTest, ATimeZoneChangeMovesNoDay) {
  // The calendar began at 18:00 in Berlin (17:00 UTC).
  testsupport::StopClockAt(Utc(2030, 3, 14, 17), "Europe/Berlin");
  Click(Open(), "Button_Collect");
  EXPECT_EQ(Pref("day2Time"), "2030-03-15T18:00:00+01:00");
  struct Case {
    const char* zone;
    testsupport::TimePoint at;
    bool ready;
  };
  const Case cases[] = {
      // Tokyo is past 18:00 on the 15th hours earlier; the day is still an hour away.
      {"Asia/Tokyo", Utc(2030, 3, 15, 16), false},
      {"Asia/Tokyo", Utc(2030, 3, 15, 17), true},
      // New York reaches 18:00 on the 15th five hours later; the day is ready on time.
      {"America/New_York", Utc(2030, 3, 15, 17), true},
  };
  for (const auto& c : cases) {
    CloseReceived();
    CloseCalendar();
    engine::Preferences::Current().DeleteKey("Day2Ready");
    testsupport::StopClockAt(c.at, c.zone);
    auto* calendar = Open();
    EXPECT_EQ(calendar->IsRewardReady(2), c.ready) << c.zone;
    calendar = Recreate();
    EXPECT_EQ(calendar->IsRewardReady(2), c.ready) << c.zone << " after a restart";
    if (!c.ready) engine::Preferences::Current().DeleteKey("Day2Ready");
  }
}

TEST_F(DailyRewardSystemTest, AnOlderStoreInAnotherLanguagesDateFormStillPaysItsDays) {
  // An older build, on an English (US) device, wrote the calendar of 14 March and paid day 1.
  auto& p = engine::Preferences::Current();
  for (int day = 1; day <= 7; ++day)
    p.SetString(DailyBonusStore::TakenKey(day), day == 1 ? "true" : "false");
  for (int day = 2; day <= 7; ++day)
    p.SetString(DailyBonusStore::TimeKey(day),
                "3/" + std::to_string(13 + day) + "/2030 6:00:00 PM");
  // The device is German now, and it is the 16th.
  engine::Application::SetSystemLanguageOverride("German");
  engine::WallClock::Advance(2 * kDay);
  auto* c = Open();
  EXPECT_EQ(ReadyDays(c), (std::vector<int>{2, 3}));
  EXPECT_EQ(Pref("day2Time"), "2030-03-15T18:00:00+00:00") << "written again as ISO";
  Click(c, "Button_Collect");
  EXPECT_EQ(TakenDays(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Money(), 10000);
}

TEST_F(DailyRewardSystemTest, AStoreWithoutReadableTimesCountsTheDaysLeftFromNowAndKeepsTheTaken) {
  auto& p = engine::Preferences::Current();
  for (int day = 1; day <= 7; ++day)
    p.SetString(DailyBonusStore::TakenKey(day), day <= 3 ? "true" : "false");
  for (int day = 2; day <= 7; ++day) p.SetString(DailyBonusStore::TimeKey(day), "???");
  auto* c = Open();
  EXPECT_EQ(TakenDays(), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(ReadyDays(c).empty());
  EXPECT_EQ(Pref("day4Time"), "2030-03-17T18:00:00+00:00");
}

TEST_F(DailyRewardSystemTest, GunsAreTakenFromTheCatalogueAndNeverAStartingGun) {
  auto* c = Open();
  // The layout's choice: guns for sale, day 7's dearer than day 2's.
  const WeaponItem* first = c->FirstWeapon();
  const WeaponItem* last = c->FinallyWeapon();
  ASSERT_TRUE(first && last);
  EXPECT_EQ(first->displayName, c->firstWeapon);
  EXPECT_EQ(last->displayName, c->finallyWeapon);
  for (const WeaponItem* gun : {first, last}) {
    EXPECT_TRUE(gun->isGun && !gun->isGrenade && !gun->isHealth) << gun->displayName;
    EXPECT_GE(gun - store->weapons.data(), 2) << "not a starting gun";
    EXPECT_GT(gun->price, 0);
  }
  EXPECT_GT(last->price, first->price);

  // Names the catalogue cannot give fall back to the cheapest and the dearest gun for sale.
  const auto& items = store->weapons;
  auto position = [&](const char* name) {
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i].displayName == name) return static_cast<int>(i);
    return -1;
  };
  struct Case {
    std::string name;
    bool dearest;
    int expected;
  };
  const Case cases[] = {
      {"Breaker 12", false, position("Breaker 12")},
      {items[0].displayName, false, position("Hornet SMG")},  // a starting gun
      {"Grenade Pack", false, position("Hornet SMG")},        // not a gun
      {"No Such Gun", true, position("M79")},
      {"", true, position("M79")},
  };
  for (const auto& k : cases)
    EXPECT_EQ(DailyRewardSystem::PickGun(items, k.name, k.dearest), k.expected) << k.name;
  EXPECT_EQ(DailyRewardSystem::PickGun({items[0], items[1], items[14]}, "", false), -1);
}

// A value as the store's file holds it, read from outside the game; "<absent>" when it has none.
std::string StoredInFile(const std::string& path, const char* key) {
  std::string value = "<absent>";
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?", -1, &st, nullptr) ==
        SQLITE_OK) {
      sqlite3_bind_text(st, 1, key, -1, SQLITE_TRANSIENT);
      if (sqlite3_step(st) == SQLITE_ROW)
        if (auto* text = sqlite3_column_text(st, 0)) value = reinterpret_cast<const char*>(text);
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return value;
}

// Everything a collection writes reaches the file together: read from outside while it runs
// (the gun's upload comes in the middle of it), the file still holds the state before it.
TEST_F(DailyRewardSystemTest, ACollectionIsOneTransaction) {
  testsupport::TempDir dir("daily");
  const std::string path = (dir / "prefs.sqlite3").string();
  engine::Preferences file(path);
  engine::Preferences::SetCurrent(&file);
  std::string seenTaken, seenMoney;
  games->platform.onOpen = [&] {
    seenTaken = StoredInFile(path, "Day2Bonus");
    seenMoney = StoredInFile(path, "PlayerMoney");
  };
  Open();
  auto* c = Later(kDay);
  Click(c, "Button_Collect");
  EXPECT_EQ(seenTaken, "false");
  EXPECT_EQ(seenMoney, "<absent>");
  EXPECT_EQ(StoredInFile(path, "Day2Bonus"), "true");
  EXPECT_EQ(StoredInFile(path, "PlayerMoney"), "5000");
  // The world goes with the fixture's store, not this one.
  engine::Preferences::SetCurrent(prefs.get());
}

}  // namespace
}  // namespace game
