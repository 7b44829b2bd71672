/*
 * Checks the player's saved data from both ends: a value goes in through ArchiveData and is looked
 * up in the raw preference store, or the other way round. The fixture makes an in-memory store the
 * current one before a test body runs, so a test starts from an empty save although ArchiveData
 * and the event bus are singletons that live on between tests. Listeners put on that bus are taken
 * off at the end, before the store is withdrawn. Tables of lambdas cover defaults, key names,
 * clamping and money arithmetic, and separate tests cover names, damaged values and deletion.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/prefs/Preferences.h"
#include "game/data/ArchiveData.h"
#include "game/frame/EventDispatcher.h"
#include "game/frame/EventStringEnum.h"
#include "tests/game/data/LogCapture.h"

namespace game {
namespace {

// The test framework builds a new fixture object for each test, so the store and the list of
// announcements start empty without a reset by hand.
class ArchiveDataTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Preferences::SetCurrent(&_prefs); }
  void TearDown() override {
    // The listeners hold a pointer to this fixture and the bus outlives it, so one left behind
    // would write into a destroyed object when a later test spends money.
    for (auto& remove : _cleanups) remove();
    engine::Preferences::SetCurrent(nullptr);
  }

  // Records every old balance announced on the money event during the test.
  std::vector<int>& WatchMoney() {
    auto& bus = EventDispatcher::GetInstance().GetEventManagerInstance();
    Listener<int> listener([this](int old) { _announced.push_back(old); }, this, 1);
    bus.AddEventListener<int>(EventStringEnum::OnMoneyNumChanged, listener);
    // The lambda keeps its own copy of the listener because it runs in TearDown, long after this
    // local is gone.
    _cleanups.push_back([&bus, listener] {
      bus.RemoveEventListener<int>(EventStringEnum::OnMoneyNumChanged, listener);
    });
    // Handing out the member itself lets a test clear the list between two actions and still see
    // what comes next.
    return _announced;
  }

  engine::Preferences _prefs{":memory:"};
  ArchiveData& _archive = ArchiveData::GetInstance();
  std::vector<int> _announced;
  std::vector<std::function<void()>> _cleanups;
};

// Nothing has been written yet, so each getter has to answer with its own fallback. These differ:
// a grenade and a medical kit are given to start with, and -1 marks a head picture or free draw
// day that was never set, since 0 could be a real value.
TEST_F(ArchiveDataTest, FreshInstallDefaults) {
  struct Case {
    const char* what;
    std::function<int()> read;
    int expected;
  };
  const Case cases[] = {
      {"money", [&] { return _archive.GetPlayerMoney(); }, 0},
      {"grenades", [&] { return _archive.GetGrenadeNum(); }, 1},
      {"medical kits", [&] { return _archive.GetHealthNum(); }, 1},
      {"headshots", [&] { return _archive.GetHeadshotNum(); }, 0},
      {"kills", [&] { return _archive.GetKillNum(); }, 0},
      {"head picture", [&] { return _archive.GetSelfHeadSpriteIndex(); }, -1},
      {"game type", [&] { return static_cast<int>(_archive.GetGameType()); }, 1},
      {"map level typed", [&] { return _archive.GetMapLevel("ChooseMapBtn4", GameType::Team); }, 1},
      {"map level", [&] { return _archive.GetMapLevel("ChooseMapBtn4"); }, 1},
      {"map unlocked", [&] { return _archive.GetIsUnLockedNum("ChooseMapBtn4"); }, 0},
      {"first weapon", [&] { return _archive.GetFirstWeaponIndex(); }, 1},
      {"blood colour", [&] { return _archive.GetBloodColor(); }, 0},
      {"music", [&] { return int(_archive.GetMusicIsOn()); }, 1},
      {"sound", [&] { return int(_archive.GetSoundIsOn()); }, 1},
      {"rated", [&] { return _archive.GetIsRateUsFiveStars(); }, 0},
      {"saved version", [&] { return _archive.GetLocalSavedVersion(); }, 0},
      {"free draw day", [&] { return _archive.GetLastFreeLuckDrawDay(); }, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(c.read(), c.expected) << c.what;
  // This is the four-letter text, not a null pointer or an empty string.
  EXPECT_EQ(_archive.GetPlayerTryWeaponName(), "null");
  EXPECT_EQ(_archive.GetChooseMapName(), "");
  EXPECT_EQ(_archive.GetChooseMapName(GameType::Zombie), "");
  EXPECT_FLOAT_EQ(_archive.GetSensivityValue(), 0.5f);
}

// The key names are the saved format: a write through the accessor must land under the exact
// key, and a value put there by anyone else must be read back (nothing is cached).
TEST_F(ArchiveDataTest, AccessorsUseTheSavedKeys) {
  struct Case {
    const char* key;
    std::function<void(int)> write;
    std::function<int()> read;
  };
  const Case cases[] = {
      {"PlayerMoney", [&](int v) { _archive.SetPlayerMoney(v); },
       [&] { return _archive.GetPlayerMoney(); }},
      {"TolmekGrenadeNum", [&](int v) { _archive.SetGrenadeNum(v); },
       [&] { return _archive.GetGrenadeNum(); }},
      {"TolmekHealthNum", [&](int v) { _archive.SetHealthNum(v); },
       [&] { return _archive.GetHealthNum(); }},
      {"HeadshotNum", [&](int v) { _archive.SetHeadshotNum(v); },
       [&] { return _archive.GetHeadshotNum(); }},
      {"KillNum", [&](int v) { _archive.SetKillNum(v); }, [&] { return _archive.GetKillNum(); }},
      {"SelfHeadIndex", [&](int v) { _archive.SetSelfHeadSpriteIndex(v); },
       [&] { return _archive.GetSelfHeadSpriteIndex(); }},
      {"DefaultGameType", [&](int v) { _archive.SetGameType(static_cast<GameType>(v)); },
       [&] { return static_cast<int>(_archive.GetGameType()); }},
      {"ChooseMapBtn7", [&](int v) { _archive.SetMapLevel("ChooseMapBtn7", v); },
       [&] { return _archive.GetMapLevel("ChooseMapBtn7"); }},
      {"IsCostMapss_ChooseMapBtn7", [&](int v) { _archive.SetIsUnLockedNum("ChooseMapBtn7", v); },
       [&] { return _archive.GetIsUnLockedNum("ChooseMapBtn7"); }},
      {"FirstWeapon", [&](int v) { _archive.SetFirstWeaponIndex(v); },
       [&] { return _archive.GetFirstWeaponIndex(); }},
      {"BloodColor", [&](int v) { _archive.SetBloodColor(v); },
       [&] { return _archive.GetBloodColor(); }},
      {"isRated", [&](int v) { _archive.SetIsRateUsFiveStars(v); },
       [&] { return _archive.GetIsRateUsFiveStars(); }},
      {"SavedDataVersion", [&](int v) { _archive.SetLocalSavedVersion(v); },
       [&] { return _archive.GetLocalSavedVersion(); }},
      {"FreeLuckDrawDay", [&](int v) { _archive.SetLastFreeLuckDrawDay(v); },
       [&] { return _archive.GetLastFreeLuckDrawDay(); }},
  };
  // Two different numbers are used on purpose. The accessor writes 3 and the store must show it
  // under the key; then the store is set to 2 behind the accessor's back, and a getter that
  // remembered its own write would still answer 3.
  for (const auto& c : cases) {
    c.write(3);
    // The fallback of -100 is a number no case writes, so a misspelt key cannot pass as a stored
    // value.
    EXPECT_EQ(_prefs.GetInt(c.key, -100), 3) << c.key;
    _prefs.SetInt(c.key, 2);
    EXPECT_EQ(c.read(), 2) << c.key;
  }

  // The switches are kept as whole numbers, 0 for off and 1 for on. Opposite values are written so
  // that two mixed-up keys would show.
  _archive.SetMusicIsOn(false);
  _archive.SetSoundIsOn(true);
  EXPECT_EQ(_prefs.GetInt("IsMusicOn", -1), 0);
  EXPECT_EQ(_prefs.GetInt("IsSoundOn", -1), 1);
  _archive.SetSensivityValue(0.8f);
  EXPECT_FLOAT_EQ(_prefs.GetFloat("Sensivity", -1.0f), 0.8f);
  _archive.SetPlayerTryWeaponName("M79");
  EXPECT_EQ(_prefs.GetString("TryWeaponString"), "M79");
  _archive.SetSelfName("Ada");
  EXPECT_EQ(_prefs.GetString("SelfName"), "Ada");
}

// Negative counts are stopped twice: the setters store 0 in their place, and the money getter also
// corrects a negative number that reached the store by another way.
TEST_F(ArchiveDataTest, CountsNeverGoNegative) {
  _archive.SetGrenadeNum(-3);
  _archive.SetPlayerMoney(-1);
  _archive.SetHealthNum(INT_MIN);
  EXPECT_EQ(_prefs.GetInt("TolmekGrenadeNum", -100), 0);
  EXPECT_EQ(_prefs.GetInt("PlayerMoney", -100), 0);
  EXPECT_EQ(_prefs.GetInt("TolmekHealthNum", -100), 0);

  // A negative count put there by a damaged store still reads as none.
  _prefs.SetInt("PlayerMoney", -40);
  EXPECT_EQ(_archive.GetPlayerMoney(), 0);
}

// UseMoney subtracts its argument, so a negative amount is income. Whatever the amount, the result
// stays between 0 and INT_MAX, the old balance is announced once, and the saved version goes up by
// one.
TEST_F(ArchiveDataTest, UseMoneyStoresAnnouncesAndRaisesVersion) {
  auto& announced = WatchMoney();
  struct Case {
    int balance;
    int amount;
    int expected;
  };
  // The edge cases are those where plain int arithmetic breaks. INT_MAX - 10 minus -100 would be
  // 90 above the top and has to stop at INT_MAX, and INT_MIN cannot even be negated in an int.
  // Spending 300 out of 100 gives 0, not -200.
  const Case cases[] = {
      {1000, -500, 1500},             // a reward
      {100, 300, 0},                  // spending more than there is
      {1000, 1000, 0},                // spending it all
      {INT_MAX - 10, -100, INT_MAX},  // a huge reward must not wrap
      {5, INT_MIN, INT_MAX},          // nor the largest one
      {7, INT_MAX, 0},                // nor the largest spend
  };
  int version = 0;
  for (const auto& c : cases) {
    _archive.SetPlayerMoney(c.balance);
    // Cleared after the balance is set up, so that what is compared below comes from UseMoney
    // alone.
    announced.clear();
    _archive.UseMoney(c.amount);
    EXPECT_EQ(_archive.GetPlayerMoney(), c.expected) << c.balance << " - " << c.amount;
    EXPECT_EQ(announced, std::vector<int>{c.balance});
    // The count runs through all the cases from 0 in the empty store, which also shows that
    // SetPlayerMoney leaves the version as it is.
    EXPECT_EQ(_archive.GetLocalSavedVersion(), ++version);
  }
}

// A listener of the wrong type makes the bus throw; the coins and the version must still be
// saved.
TEST_F(ArchiveDataTest, UseMoneySurvivesAFaultyListener) {
  auto& bus = EventDispatcher::GetInstance().GetEventManagerInstance();
  Listener<std::string> wrong([](const std::string&) {}, this, 2);
  bus.AddEventListener<std::string>(EventStringEnum::OnMoneyNumChanged, wrong);
  _cleanups.push_back([&bus, wrong] {
    bus.RemoveEventListener<std::string>(EventStringEnum::OnMoneyNumChanged, wrong);
  });
  // The money event carries an int, which does not fit the string listener above. The failure has
  // to end in a single error line, with 50 - 20 = 30 coins stored and the version raised from 0 to
  // 1.
  _archive.SetPlayerMoney(50);
  testutil::LogCapture log;
  _archive.UseMoney(20);
  EXPECT_EQ(_archive.GetPlayerMoney(), 30);
  EXPECT_EQ(_archive.GetLocalSavedVersion(), 1);
  EXPECT_EQ(log.Errors().size(), 1u);
}

// Asking with a game type gives a level between 1 and 40, while asking without one gives the
// stored number untouched: 57 reads as 40 in the first way and as 57 in the second. Writing under
// Zombie and reading under Defuse shows that the game types share one level per map.
TEST_F(ArchiveDataTest, TypedMapLevelIsClamped) {
  struct Case {
    int stored;
    int typed;
  };
  const Case cases[] = {{57, 40}, {40, 40}, {0, 1}, {-3, 1}, {12, 12}};
  for (const auto& c : cases) {
    _archive.SetMapLevel("ChooseMapBtn2", c.stored, GameType::Zombie);
    EXPECT_EQ(_archive.GetMapLevel("ChooseMapBtn2", GameType::Defuse), c.typed) << c.stored;
    EXPECT_EQ(_archive.GetMapLevel("ChooseMapBtn2"), c.stored);
  }
}

// Unlike the level, the chosen map has a key for each game type. Normal uses the plain key without
// a suffix, and the calls without a type read and write that same key.
TEST_F(ArchiveDataTest, ChosenMapIsKeptPerGameType) {
  _archive.SetChooseMapName("ChooseMapBtn3", GameType::Zombie);
  _archive.SetChooseMapName("ChooseMapBtn5", GameType::Normal);
  _archive.SetChooseMapName("ChooseMapBtn6", GameType::Team);
  _archive.SetChooseMapName("ChooseMapBtn8", GameType::Defuse);
  EXPECT_EQ(_prefs.GetString("ChooseMapNameZombie"), "ChooseMapBtn3");
  EXPECT_EQ(_prefs.GetString("ChooseMapName"), "ChooseMapBtn5");
  EXPECT_EQ(_prefs.GetString("ChooseMapNameTeam"), "ChooseMapBtn6");
  EXPECT_EQ(_prefs.GetString("ChooseMapNameDefuse"), "ChooseMapBtn8");
  EXPECT_EQ(_archive.GetChooseMapName(), "ChooseMapBtn5");
  EXPECT_EQ(_archive.GetChooseMapName(GameType::Zombie), "ChooseMapBtn3");
  _archive.SetChooseMapName("ChooseMapBtn1");
  EXPECT_EQ(_archive.GetChooseMapName(GameType::Normal), "ChooseMapBtn1");
}

// Exactly 1 means on. A test for non-zero would wrongly switch on for 2 and -1.
TEST_F(ArchiveDataTest, SwitchesReadOnOnlyForOne) {
  struct Case {
    int stored;
    bool on;
  };
  for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
    _prefs.SetInt("IsMusicOn", c.stored);
    _prefs.SetInt("IsSoundOn", c.stored);
    EXPECT_EQ(_archive.GetMusicIsOn(), c.on) << c.stored;
    EXPECT_EQ(_archive.GetSoundIsOn(), c.on) << c.stored;
  }
}

TEST_F(ArchiveDataTest, DefaultNameIsDrawnOnceAndSaved) {
  const std::string name = _archive.GetSelfName();
  ASSERT_EQ(name.rfind("Player", 0), 0u) << name;
  // Skips the six letters of the prefix; stoi throws if no digits follow, which also fails the
  // test.
  const int number = std::stoi(name.substr(6));
  EXPECT_GE(number, 1000);
  EXPECT_LE(number, 9998);
  EXPECT_EQ(_prefs.GetString("SelfName"), name) << "the first read saves what it drew";
  // A name drawn afresh on each read would hardly come out the same thirty times from about nine
  // thousand numbers.
  for (int i = 0; i < 30; ++i) ASSERT_EQ(_archive.GetSelfName(), name);

  // A read inside an action that is then undone loses the saved name, not the name itself.
  _prefs.DeleteKey("SelfName");
  {
    // The transaction ends with its scope without being committed, so the name saved by the read
    // inside is rolled back and the key is gone. The drawn name is still remembered outside the
    // store, and the next read saves it again.
    engine::PrefsTransaction undone(_prefs);
    EXPECT_EQ(_archive.GetSelfName(), name);
  }
  EXPECT_FALSE(_prefs.HasKey("SelfName"));
  EXPECT_EQ(_archive.GetSelfName(), name);
  EXPECT_EQ(_prefs.GetString("SelfName"), name);

  // A chosen name that looks just like a drawn one must be kept and not be replaced by the
  // remembered one.
  _archive.SetSelfName("Player4242");
  EXPECT_EQ(_archive.GetSelfName(), "Player4242");
  EXPECT_EQ(_archive.GetSelfName(), "Player4242");
  _archive.SetSelfName("");  // an empty saved name is still the player's choice
  EXPECT_EQ(_archive.GetSelfName(), "");
}

TEST_F(ArchiveDataTest, DamagedValuesFallBackToDefaults) {
  testutil::LogCapture log;
  _prefs.SetInt("DefaultGameType", 99);
  EXPECT_EQ(_archive.GetGameType(), GameType::Team);
  // Infinity is a valid float for the store, so it is the getter that has to turn it into the
  // default of 0.5.
  _prefs.SetFloat("Sensivity", INFINITY);
  EXPECT_FLOAT_EQ(_archive.GetSensivityValue(), 0.5f);
  // Stored under another type: the store gives the default.
  _prefs.SetString("PlayerMoney", "lots");
  EXPECT_EQ(_archive.GetPlayerMoney(), 0);
  EXPECT_FALSE(log.Warnings().empty());
}

TEST_F(ArchiveDataTest, DirectAccessAndDelete) {
  _archive.SetLocalArchiveData("Custom.Int", 9);
  _archive.SetLocalArchiveData("Custom.Float", 2.5f);
  // The quote and the SQL behind it must come back as plain text, which they would not if values
  // were pasted into a statement.
  _archive.SetLocalArchiveData("Custom.Text", std::string("x'; DROP TABLE prefs; --"));
  EXPECT_EQ(_archive.GetLocalArchiveData("Custom.Int", 0), 9);
  EXPECT_FLOAT_EQ(_archive.GetLocalArchiveData("Custom.Float", 0.0f), 2.5f);
  EXPECT_EQ(_archive.GetLocalArchiveData("Custom.Text", std::string()), "x'; DROP TABLE prefs; --");

  _archive.SetGrenadeNum(6);
  _archive.DeletePrefsValue("TolmekGrenadeNum");
  // A deleted count reads as its default of 1, not as 0, and the other keys are left alone.
  EXPECT_EQ(_archive.GetGrenadeNum(), 1);
  EXPECT_EQ(_archive.GetLocalArchiveData("Custom.Int", 0), 9);
}

}  // namespace
}  // namespace game
