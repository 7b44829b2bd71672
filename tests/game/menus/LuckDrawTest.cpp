/*
 * Checks the lucky draw at three levels: the weighted pick on a bare wheel, the rule for the daily
 * free draw on a store in memory, and the whole window in the real menu scene. Window tests open
 * the menu, then the draw, and rig the weights so that one slot must win. A start click pays the
 * prize at once; the wheel then turns, the winning frame blinks and the received panel shows what
 * was already paid. Money, the free-draw day and gun ownership live in the current Preferences,
 * which tests read to tell paying from showing.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Graphic.h"
#include "game/frame/EventDispatcher.h"
#include "game/frame/EventStringEnum.h"
#include "game/menus/AssetCoin.h"
#include "game/menus/FreeLuckDraw.h"
#include "game/ui/AudioManager.h"
#include "game/ui/AudioPlayer.h"
#include "tests/game/menus/LuckDrawFixture.h"
#include "tests/support/TempDir.h"

namespace game {
namespace {

using testutil::FakeAds;
using testutil::SetLocalDate;

// Builds wheels in code, without the menu scene, so that weights and gun ownership are exactly
// what a test gives. The store is made before the wheel, because a gun's ownership decides whether
// its slot can be drawn.
class LuckDrawWheelTest : public testsupport::WorldFixture {
 protected:
  struct SlotSpec {
    int weight;
    SignInGiftType gift;
    const char* weapon;
  };
  // A bare wheel: an item parent with slots in ring order, no window.
  LuckDraw* MakeWheel(const std::vector<SlotSpec>& slots) {
    auto* root = engine::GameObject::Create("Wheel");
    // The root stays inactive until its slots and the wheel are in place, so that the wheel wakes
    // with a complete ring.
    root->SetActive(false);
    auto* parent = engine::GameObject::Create("ItemParent", root->transform());
    for (std::size_t i = 0; i < slots.size(); ++i) {
      auto* obj = engine::GameObject::Create("Item" + std::to_string(i), parent->transform());
      obj->AddComponent<engine::Image>();
      auto* item = obj->AddComponent<LuckDrawItem>();
      item->itemIndex = static_cast<int>(i);
      item->drawWeight = slots[i].weight;
      item->giftType = slots[i].gift;
      if (slots[i].weapon) item->rewardWeapon = slots[i].weapon;
    }
    auto* wheel = root->AddComponent<LuckDraw>();
    root->SetActive(true);
    return wheel;
  }
  void MakeStore(bool gunOwned) {
    auto* obj = engine::GameObject::Create("WeaponManager");
    // Kept asleep until the guns and the ownership string are set, so that the store finds both
    // when it wakes.
    obj->SetActive(false);
    auto* store = obj->AddComponent<WeaponManager>();
    store->weapons = {testutil::Gun(0, "Alpha", 0, true), testutil::Gun(1, "Bravo", 0, true),
                      testutil::Gun(2, "Charlie", 300)};
    // One character per gun in catalogue order, '1' for owned: "110" leaves Charlie, at position
    // 2, still to be won.
    engine::Preferences::Current().SetString(WeaponManager::kOwnershipKey,
                                             gunOwned ? "111" : "110");
    obj->SetActive(true);
    Frames(1);
  }
};

// With the gun free the weights 5, 5 and 10 make 20, so the shares are 25, 25 and 50 percent. Once
// it is owned its 10 drops out, and the other two share 10 evenly. The grenade slot also names
// Charlie but stays in, because only a slot of the gun type is left out for an owned gun.
TEST_F(LuckDrawWheelTest, EachSlotWinsItsShareOfTheWeightAndAnOwnedGunLeavesTheDraw) {
  const struct {
    bool gunOwned;
    int total;
    std::array<double, 3> share;  // percent
  } rows[] = {{false, 20, {25, 25, 50}}, {true, 10, {50, 50, 0}}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.gunOwned ? "gun owned" : "gun not owned");
    // Takes the store and wheel of the row before out of the world, so that the new wheel meets
    // only its own store.
    engine::World::Instance().Reset();
    MakeStore(row.gunOwned);
    auto* wheel = MakeWheel({{5, SignInGiftType::Coin, nullptr},
                             {5, SignInGiftType::Grenade, "Charlie"},
                             {10, SignInGiftType::Gun, "Charlie"}});
    EXPECT_EQ(wheel->GetTotalLuckDrawWeight(), row.total);
    // A fixed seed gives the same wins on each run. Over 10000 draws a 50 percent share has a
    // standard deviation of 0.5 percent, so the margin of 1.5 is three of them.
    engine::Random::Seed(20240305);
    std::array<int, 3> wins{};
    constexpr int kDraws = 10000;
    // at() throws on an index outside the three slots, so a pick of -1 could not be counted by
    // mistake.
    for (int i = 0; i < kDraws; ++i)
      ++wins.at(static_cast<std::size_t>(wheel->GetLuckDrawItemIndex()));
    for (std::size_t k = 0; k < wins.size(); ++k)
      EXPECT_NEAR(100.0 * wins[k] / kDraws, row.share[k], 1.5) << "slot " << k;
  }
}

// The coin slot weighs 0 and the gun's 7 does not count because the gun is owned, so the total is
// 0 and no slot can be picked.
TEST_F(LuckDrawWheelTest, NoSlotToDrawLogsTheErrorAndGivesSlotZero) {
  MakeStore(true);
  std::vector<std::string> errors;
  engine::Log::SetObserver([&](engine::Log::Level level, std::string_view line) {
    if (level == engine::Log::Level::Error) errors.emplace_back(line);
  });
  auto* wheel =
      MakeWheel({{0, SignInGiftType::Coin, nullptr}, {7, SignInGiftType::Gun, "Charlie"}});
  EXPECT_EQ(wheel->GetTotalLuckDrawWeight(), 0);
  // The caller gets slot 0, while the log keeps the -1 that the search ended with.
  EXPECT_EQ(wheel->GetLuckDrawItemIndex(), 0);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("choose Index = -1 : middleWeight 0"), std::string::npos) << errors[0];
}

// The free draw is taken on one local date and looked for on another.
TEST(FreeLuckDraw, TheWholeLocalDateDecidesAndTheDayOfTheMonthStaysReadable) {
  // std::tm counts years from 1900 and months from 0, so 5 March 2024 is stored as 124, 2 and 5.
  auto tm = [](int y, int m, int d) {
    std::tm t{};
    t.tm_year = y - 1900;
    t.tm_mon = m - 1;
    t.tm_mday = d;
    return t;
  };
  // This test has no fixture, so it makes its own store in memory and sets it as the current one.
  engine::Preferences prefs(":memory:");
  engine::Preferences::SetCurrent(&prefs);
  // The date key is year * 10000 + month * 100 + day, so 5 March 2024 is 20240305. When its day
  // matches the day key, the whole date decides. When it is absent or names another day, the day
  // key alone decides: in the last row the day is 9 and the date ends in 05, so the 9th is not
  // free.
  const struct {
    const char* why;
    int lastDay;   // the archive's day key, -1 absent
    int lastDate;  // the date key, 0 absent
    std::tm today;
    bool free;
  } rows[] = {
      {"never drawn", -1, 0, tm(2024, 3, 5), true},
      {"drawn today", 5, 20240305, tm(2024, 3, 5), false},
      {"drawn yesterday", 4, 20240304, tm(2024, 3, 5), true},
      {"the same day of the next month", 5, 20240305, tm(2024, 4, 5), true},
      {"the same day of the next year", 5, 20240305, tm(2025, 3, 5), true},
      {"only the day kept, by an older version", 5, 0, tm(2024, 4, 5), false},
      {"only the day kept, another day", 5, 0, tm(2024, 4, 6), true},
      {"an older version drew since the date", 9, 20240305, tm(2024, 4, 9), false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    prefs.DeleteAll();
    // A row's -1 or 0 leaves the key unwritten, which is how a store without it looks.
    if (row.lastDay >= 0) ArchiveData::GetInstance().SetLastFreeLuckDrawDay(row.lastDay);
    if (row.lastDate) prefs.SetInt(FreeLuckDraw::kDateKey, row.lastDate);
    EXPECT_EQ(FreeLuckDraw::IsFreeOn(row.today), row.free);
  }
  prefs.DeleteAll();
  // Taking the draw writes both keys, and the last day of a year shows that the next date is free
  // across a change of month and year.
  FreeLuckDraw::MarkTaken(tm(2024, 12, 31));
  EXPECT_EQ(ArchiveData::GetInstance().GetLastFreeLuckDrawDay(), 31);
  EXPECT_EQ(prefs.GetInt(FreeLuckDraw::kDateKey, 0), 20241231);
  EXPECT_FALSE(FreeLuckDraw::IsFreeOn(tm(2024, 12, 31)));
  EXPECT_TRUE(FreeLuckDraw::IsFreeOn(tm(2025, 1, 1)));
  // The current store is a local object here, so it is unset before it goes out of scope.
  engine::Preferences::SetCurrent(nullptr);
}

class LuckDrawWindowTest : public testutil::LuckDrawTest {
 protected:
  // Text of the newest toast on screen; "" when none.
  static std::string LastToast() {
    // Each live toast overwrites the text, so the last one visited gives the result; those already
    // marked for destruction are passed over.
    std::string text;
    engine::World::Instance().ForEachObject([&](engine::GameObject& g) {
      if (auto* tip = g.GetComponent<Tips>(); tip && !g.IsDestroyPending() && tip->stringContent())
        text = tip->stringContent()->text;
    });
    return text;
  }
};

TEST_F(LuckDrawWindowTest, ACoinPrizeIsPaidAtTheStartAndCountedUpAgainWhenShown) {
  auto& archive = ArchiveData::GetInstance();
  archive.SetPlayerMoney(1000);
  OpenMenu();
  OpenDraw();
  ASSERT_NE(plane, nullptr);
  std::vector<int> announced;
  // The event carries the balance from before the change, which is why 1000 is expected rather
  // than the new sum.
  EventDispatcher::GetInstance().GetEventManagerInstance().AddEventListener(
      EventStringEnum::OnMoneyNumChanged,
      Listener<int>([&](int old) { announced.push_back(old); }, &announced, 0));
  const int coinSlot = 0;
  // Guards the assumption about the scene's layout, since the rest of the test reads this slot's
  // prize as coins.
  ASSERT_EQ(Slot(coinSlot)->giftType, SignInGiftType::Coin);
  const int prize = Slot(coinSlot)->rewardNum;
  Rig(coinSlot);
  // The label marks a draw that is still free, the watch icon one that costs a video.
  EXPECT_TRUE(Shown("Text_Content"));
  EXPECT_FALSE(Shown("Image_Watch"));

  Click("Button_LuckDraw");
  // Paid before the wheel has moved, with the free draw used up in the same change.
  EXPECT_EQ(archive.GetPlayerMoney(), 1000 + prize);
  EXPECT_EQ(announced, std::vector<int>{1000});
  EXPECT_EQ(archive.GetLastFreeLuckDrawDay(), 5);
  EXPECT_FALSE(plane->IsCanChangedOrClosedLuckDrawPlane());
  EXPECT_FALSE(Shown("Text_Content"));
  EXPECT_TRUE(Shown("Image_Watch"));

  ASSERT_TRUE(RunToReceived());
  // Showing the prize announces the old balance a second time, so that the counter can run up
  // again although nothing more is paid.
  EXPECT_EQ(announced, (std::vector<int>{1000, 1000}));
  EXPECT_EQ(archive.GetPlayerMoney(), 1000 + prize) << "shown, not paid again";
  EXPECT_EQ(engine::FindDeepChild(Find("RecieveReward"), "Text_RecievedNum")
                ->GetComponent<engine::Text>()
                ->text,
            "X" + std::to_string(prize));
  EXPECT_TRUE(Shown("Image_CoinImg"));
  EXPECT_FALSE(Shown("Image_Gun"));
  // The hub's counter starts again from the old balance and ends on the new one.
  auto* counter = engine::GameObject::Find("AssetCoin")->GetComponent<AssetCoin>();
  auto* shown =
      engine::FindDeepChild(counter->gameObject(), "Text_Num")->GetComponent<engine::Text>();
  // One frame only, to catch the number while it is still between the old and the new balance.
  Frames(1);
  const int midway = std::stoi(shown->text);
  EXPECT_GT(midway, 1000);
  EXPECT_LT(midway, 1000 + prize);
  RunFor(2.0);
  EXPECT_EQ(shown->text, std::to_string(1000 + prize));
}

TEST_F(LuckDrawWindowTest, TheWheelSpeedsUpHoldsSlowsAndStopsOnThePrizeThenBlinks) {
  OpenMenu();
  OpenDraw();
  const int target = 3;
  Rig(target);
  Click("Button_LuckDraw");
  const double t0 = engine::Time::time();
  // The first time each phase is seen, and the top speed.
  double hold = -1, slow = -1, minimum = -1, stop = -1;
  float top = 0;
  int steps = 0, last = wheel->CurrentSelectedIndex();
  // The limit of 40 s ends the loop if the wheel never stops; stop is then still -1 and the
  // assertion after the loop reports it.
  while (stop < 0 && engine::Time::time() - t0 < 40) {
    Frames(1);
    top = std::max(top, wheel->CurrentSpeed());
    // Steps are counted by comparing frames. That misses none, because even 5 steps a second leave
    // several frames of 1/60 s between two steps.
    if (wheel->CurrentSelectedIndex() != last) {
      ++steps;
      last = wheel->CurrentSelectedIndex();
    }
    const double t = engine::Time::time() - t0;
    if (hold < 0 && wheel->IsMaxRotateSpeed()) hold = t;
    if (slow < 0 && wheel->IsReduceRotateSpeed()) slow = t;
    if (minimum < 0 && wheel->IsMinRotateSpeed()) minimum = t;
    if (!wheel->IsDrawing()) stop = t;
  }
  ASSERT_GT(stop, 0) << "the wheel never stopped";
  EXPECT_NEAR(hold, 4.0, 0.1) << "1 to 5 steps a second at 1 a second";
  EXPECT_NEAR(top, 5.0f, 0.05f);
  EXPECT_NEAR(slow - hold, 3.0, 0.1) << "held at the top for 3 s";
  EXPECT_NEAR(minimum - slow, 4.0, 0.1) << "down to 1 step a second";
  EXPECT_LE(stop - minimum, 10.5) << "at most a lap at one step a second";
  EXPECT_EQ(wheel->CurrentSelectedIndex(), target);
  EXPECT_EQ(last, target);
  // Speeding up and slowing down average 3 steps a second over 4 s, about 12 each, and the hold
  // adds 5 * 3 = 15. That makes about 39 before the last lap, well above 30.
  EXPECT_GT(steps, 30);
  auto* prize = Slot(target);
  EXPECT_TRUE(prize->IsLuckDrawReslutChoose());
  EXPECT_TRUE(prize->FrameShown());

  // Six blinks 0.2 s apart: the frame toggles five times, and the last puts it back on as the
  // prize shows.
  int toggles = 0;
  // The frame starts on, so five toggles leave it off and putting it back on is a sixth change.
  // Six waits of 0.2 s give the 1.2 s checked below.
  bool frame = prize->FrameShown();
  const double blinkStart = engine::Time::time();
  while (!plane->RecievePlaneShown() && engine::Time::time() - blinkStart < 3) {
    Frames(1);
    if (prize->FrameShown() != frame) {
      ++toggles;
      frame = prize->FrameShown();
    }
  }
  EXPECT_EQ(toggles, 6);
  EXPECT_NEAR(engine::Time::time() - blinkStart, 1.2, 0.05);
  EXPECT_TRUE(prize->FrameShown());
  EXPECT_TRUE(plane->IsCanChangedOrClosedLuckDrawPlane()) << "unlocked when the panel shows";
}

// The start click itself pays, so the balance is read after it, and any later difference would
// mean that a second draw got through.
TEST_F(LuckDrawWindowTest, WhileTheWheelTurnsCloseTabAndStartDoNothing) {
  auto& archive = ArchiveData::GetInstance();
  OpenMenu();
  OpenDraw();
  Rig(0);
  Click("Button_LuckDraw");
  const int paid = archive.GetPlayerMoney();
  // With a video ready, a start click that got through could show up as a request.
  FakeAds::loaded = true;
  // These are points on the engine clock, so RunFor gets only the time still left to each. They
  // fall in the speeding up, the hold at the top, the slowing down and the time after it.
  for (double at : {0.5, 5.0, 9.0, 13.0}) {
    RunFor(at - engine::Time::time() + 0.0);
    SCOPED_TRACE(at);
    ASSERT_TRUE(wheel->IsDrawing() || !plane->RecievePlaneShown());
    Click("Button_Close");
    Click("Button_Common");
    Click("Button_LuckDraw");
    Frames(1);
    EXPECT_EQ(UIMainController::Instance()->GetCurrentHTTPUIType(), UIType::LuckDrawPlane);
    EXPECT_EQ(archive.GetPlayerMoney(), paid);
    EXPECT_EQ(FakeAds::requests, 0);
  }
  ASSERT_TRUE(RunToReceived());
  // The panel closes only once it has popped in; the wheel then idles and the music comes back.
  auto* manager = AudioManager::Instance();
  ASSERT_NE(manager, nullptr);
  // The music stays muted from the draw until the received panel is closed, not just while the
  // wheel turns.
  EXPECT_TRUE(manager->isMusicMute());
  Click("Button_CloseGift");
  EXPECT_FALSE(plane->RecievePlaneShown());
  EXPECT_TRUE(wheel->IsNormalRotateSpeed());
  EXPECT_FALSE(manager->isMusicMute());
  // The same button that did nothing during the spin now closes the window, so the lock has been
  // released.
  Click("Button_Close");
  EXPECT_EQ(UIMainController::Instance()->GetCurrentHTTPUIType(), UIType::UnKnown);
}

TEST_F(LuckDrawWindowTest, TheReceivedPanelWaitsForItsPopIn) {
  OpenMenu();
  OpenDraw();
  Rig(0);
  Click("Button_LuckDraw");
  while (!plane->RecievePlaneShown() && engine::Time::time() < 60) Frames(1);
  ASSERT_TRUE(plane->RecievePlaneShown());
  EXPECT_FALSE(Shown("Text_Close"));
  EXPECT_FALSE(Shown("Effect"));
  Click("Button_CloseGift");
  EXPECT_TRUE(plane->RecievePlaneShown()) << "not closable while it pops in";
  RunFor(0.3);
  // The scale grows to 1.3 in 0.3 s and is one frame behind: 1.3 * (0.3 - 0.0167) / 0.3 is about
  // 1.23. By 0.4 s it has settled back to 1, and only then do the closing text and the effect
  // appear.
  EXPECT_NEAR(Find("DoAnimation")->transform()->localScale.x, 1.3f * (0.3f - 1.0f / 60) / 0.3f,
              0.1f);
  RunFor(0.1);
  EXPECT_FLOAT_EQ(Find("DoAnimation")->transform()->localScale.x, 1.0f);
  EXPECT_TRUE(Shown("Text_Close"));
  EXPECT_TRUE(Shown("Effect"));
  Click("Button_CloseGift");
  EXPECT_FALSE(plane->RecievePlaneShown());
}

// Goes through the kinds of prize, checking the store right after the click and the panel at the
// end. A gun that the catalogue does not know is replaced by 30000 coins, in the payment as well
// as on the panel.
TEST_F(LuckDrawWindowTest, EachKindOfPrizeIsPaidThenShown) {
  const struct {
    const char* why;
    int slot;
    const char* weapon;  // replaces the slot's own, "" keeps it
    const char* text;
    bool coinIcon;
    const char* picture;  // "" when the gun image stays hidden
  } rows[] = {
      {"coins", 2, "", "X1000", true, ""},
      {"grenades", 1, "", "X2", false, "WeaponSprite/Shop/Grenade Pack"},
      {"medical kits", 5, "", "X2", false, "WeaponSprite/Shop/Medical Kit Pack"},
      {"a gun", 3, "", "Hornet SMG", false, "WeaponSprite/Shop/Hornet SMG"},
      {"a gun the catalogue lacks", 7, "No Such Gun", "X30000", true, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    // The world goes first, so that the games manager is gone before the platform it works with is
    // replaced.
    engine::World::Instance().Reset();
    prefs->DeleteAll();
    // Dropped before the new one is made, because the assignment alone would build the second
    // while the first still exists.
    games.reset();
    games = std::make_unique<testsupport::SignedInGames>();
    auto& archive = ArchiveData::GetInstance();
    archive.SetPlayerMoney(100);
    OpenMenu();
    OpenDraw();
    auto* item = Slot(row.slot);
    // The name has to be replaced before the click, since the prize is paid inside it.
    if (*row.weapon) item->rewardWeapon = row.weapon;
    Rig(row.slot);
    const int grenades = archive.GetGrenadeNum(), kits = archive.GetHealthNum();
    Click("Button_LuckDraw");
    // Paid at once.
    const int coins = item->giftType == SignInGiftType::Coin ? item->rewardNum
                      : *row.weapon                          ? 30000
                                                             : 0;
    EXPECT_EQ(archive.GetPlayerMoney(), 100 + coins);
    EXPECT_EQ(archive.GetGrenadeNum(),
              grenades + (item->giftType == SignInGiftType::Grenade ? item->rewardNum : 0));
    EXPECT_EQ(archive.GetHealthNum(),
              kits + (item->giftType == SignInGiftType::MedicalBag ? item->rewardNum : 0));
    const bool gun = item->giftType == SignInGiftType::Gun && !*row.weapon;
    const std::string ownership = engine::Preferences::Current().GetString("weapon", "");
    // Position 2 is read next, so a shorter ownership string has to end the test here.
    ASSERT_GT(ownership.size(), 2u);
    EXPECT_EQ(ownership[2], gun ? '1' : '0') << ownership;
    Frames(2);  // the upload is answered in a later frame
    // Only a gun that was really won is uploaded; the coins paid in place of an unknown one are
    // not.
    EXPECT_EQ(games->Uploads(), gun ? 1 : 0);
    // Shown once the wheel has stopped and the prize blinked.
    ASSERT_TRUE(RunToReceived());
    auto* panel = Find("RecieveReward");
    EXPECT_EQ(engine::FindDeepChild(panel, "Text_RecievedNum")->GetComponent<engine::Text>()->text,
              row.text);
    EXPECT_EQ(Shown("Image_CoinImg"), row.coinIcon);
    EXPECT_EQ(Shown("Image_Gun"), *row.picture != 0);
    if (*row.picture) {
      EXPECT_EQ(Find("Image_Gun")->GetComponent<engine::Image>()->sprite, row.picture);
    }
    EXPECT_EQ(archive.GetPlayerMoney(), 100 + coins) << "nothing paid twice";
  }
}

// The first draw uses up the free one and sets the balance that the three later attempts are
// measured against: no video, a video left early and a video watched to the end.
TEST_F(LuckDrawWindowTest, AfterTheFreeDrawAVideoPaysForTheNextAndTheNextDayIsFreeAgain) {
  auto& archive = ArchiveData::GetInstance();
  OpenMenu();
  OpenDraw();
  Rig(0);
  Click("Button_LuckDraw");
  ASSERT_TRUE(RunToReceived());
  Click("Button_CloseGift");
  const int afterFree = archive.GetPlayerMoney();

  // No video to be had: a toast, nothing else.
  Click("Button_LuckDraw");
  Frames(1);
  EXPECT_EQ(LastToast(), "No Fill");
  EXPECT_TRUE(plane->IsCanChangedOrClosedLuckDrawPlane());
  // A video left early: no draw.
  FakeAds::loaded = true;
  Click("Button_LuckDraw");
  FakeAds::Answer(false);
  EXPECT_FALSE(wheel->IsDrawing());
  EXPECT_EQ(archive.GetPlayerMoney(), afterFree);
  // Watched to the end: the draw runs.
  Click("Button_LuckDraw");
  FakeAds::Answer(true);
  EXPECT_TRUE(wheel->IsDrawing());
  // A draw paid with a video also pays its prize at the start, before the wheel has stopped.
  EXPECT_EQ(archive.GetPlayerMoney(), afterFree + Slot(0)->rewardNum);
  ASSERT_TRUE(RunToReceived());
  Click("Button_CloseGift");
  Click("Button_Close");

  // Past midnight the free draw is back; the window opens on the common wheel with its label.
  SetLocalDate(2024, 3, 6, 0, 1);
  OpenDraw();
  EXPECT_EQ(wheel, plane->GetCurrentLuckDraw());
  EXPECT_TRUE(Shown("CommonLuckDraw"));
  EXPECT_TRUE(Shown("Text_Content"));
  EXPECT_FALSE(Shown("Image_Watch"));
  // The earlier videos are already counted, so the free draw is checked against this number
  // instead of zero.
  const int requests = FakeAds::requests;
  Click("Button_LuckDraw");
  EXPECT_TRUE(wheel->IsDrawing());
  EXPECT_EQ(FakeAds::requests, requests) << "free, no video";
  EXPECT_EQ(archive.GetLastFreeLuckDrawDay(), 6);
}

// A child process starts a draw and ends in the middle of the spin, then the parent opens the same
// file as the next run would. This works only because the prize and the used free draw are written
// at the click, not when the wheel stops.
TEST_F(LuckDrawWindowTest, ADrawKilledMidSpinKeepsItsPrizeAfterARestart) {
  testsupport::TempDir dir("luck-draw-kill");
  const std::string path = (dir / "prefs.sqlite3").string();
  {
    // The block closes this store before the fork, so parent and child each open the file on their
    // own.
    engine::Preferences seed(path);
    seed.SetInt("PlayerMoney", 700);
  }
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    engine::Preferences childPrefs(path);
    engine::Preferences::SetCurrent(&childPrefs);
    OpenMenu();
    OpenDraw();
    Rig(4);  // 2000 coins
    Click("Button_LuckDraw");
    RunFor(6.0);                        // holding at top speed
    // The exit code is how the child reports back, since expectations that fail in it do not reach
    // the parent's results. It is 0 only if the wheel was still turning.
    _exit(wheel->IsDrawing() ? 0 : 1);  // no destructor runs, as under kill -9
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Tells a normal exit from a crash, which would leave no exit code to read.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "killed while the wheel turned";

  // The next run: the prize is there and today's free draw is gone.
  engine::Preferences restarted(path);
  engine::Preferences::SetCurrent(&restarted);
  // 700 from the seed plus the 2000 of slot 4.
  EXPECT_EQ(ArchiveData::GetInstance().GetPlayerMoney(), 2700);
  EXPECT_EQ(ArchiveData::GetInstance().GetLastFreeLuckDrawDay(), 5);
  OpenMenu();
  OpenDraw();
  EXPECT_FALSE(Shown("Text_Content"));
  EXPECT_TRUE(Shown("Image_Watch"));
  // The world is emptied while the reopened store is still current, and then the fixture's own
  // store goes back in place, because the reopened one is local to this test.
  engine::World::Instance().Reset();
  engine::Preferences::SetCurrent(prefs.get());
}

}  // namespace
}  // namespace game
