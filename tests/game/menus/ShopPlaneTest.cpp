/*
 * Exercises the shop window against a five-item catalogue: two starting guns, a gun for 300 coins,
 * a grenade pack and a medical pack. Tests usually put an item on show, press the window's real
 * buttons and then compare the texts, the archive, the saved ownership and the count of cloud
 * uploads. Coins and stock live in the shared archive, while ownership is held by the weapon
 * manager and saved as a string of digits. One test buys in a forked process to see what a
 * purchase cut short leaves on disk.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ModelView.h"
#include "game/data/ArchiveData.h"
#include "game/frame/GameManager.h"
#include "game/frame/LoadingOnces.h"
#include "game/menus/ShopPlane.h"
#include "tests/game/menus/ShopTestFixture.h"
#include "tests/support/TempDir.h"

namespace game {
namespace {

class ShopPlaneTest : public testutil::ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    // The catalogue is made before the window, since the shop reads its items and their ownership
    // when it starts.
    store = MakeStore();
    shop = Make<ShopPlane>("UIInterface/ShopPlane");
    ASSERT_NE(shop, nullptr);
    Frames(1);  // both start: ownership is read, the first item shown
  }
  engine::GameObject* Child(const char* name) {
    return GameUtility::FindDeepChild(shop->gameObject(), name);
  }
  template <class T>
  T* Child(const char* name) {
    return GameUtility::FindDeepChild<T>(shop->gameObject(), name);
  }
  // A child that does not exist counts as not shown. Only the object's own active flag is read, so
  // a hidden parent does not make this false.
  bool Shown(const char* name) { return Child(name) && Child(name)->activeSelf(); }
  std::string TextOf(const char* name) { return Child<engine::Text>(name)->text; }
  std::string BadgeText(const char* name) {
    return Child(name)->GetComponentInChildren<engine::Text>(true)->text;
  }
  // Setting the index directly gets round the paging rule, so any item can be put on show without
  // going through the others.
  void ShowItem(int index) {
    shop->currentIndex = index;
    shop->UpdateItemDisplay();
  }
  void Buy() { Child<engine::Button>("Button_Buy")->Click(); }
  LoadingOnces* MakeLanguage(const char* systemLanguage) {
    // The override has to be in place before the component starts, because the device language is
    // read at that point.
    engine::Application::SetSystemLanguageOverride(systemLanguage);
    auto* once = engine::GameObject::Create("LoadingOnces")->AddComponent<LoadingOnces>();
    Frames(1);  // its start picks the game language from the device's
    return once;
  }

  WeaponManager* store = nullptr;
  ShopPlane* shop = nullptr;
};

TEST_F(ShopPlaneTest, PagingSkipsPositionOneAndWrapsBothWays) {
  struct Step {
    int from;
    bool next;
    int to;
  };
  // With five items, next from 0 skips to 2 and next from 4 wraps to 0. Going back, 2 skips to 0
  // and 0 wraps to 4.
  for (auto [from, next, to] : {Step{0, true, 2}, Step{2, true, 3}, Step{4, true, 0},
                                Step{2, false, 0}, Step{0, false, 4}, Step{3, false, 2}}) {
    ShowItem(from);
    Child<engine::Button>(next ? "Button_Next" : "Button_Up")->Click();
    EXPECT_EQ(shop->currentIndex, to) << from << (next ? " next" : " prev");
    EXPECT_EQ(TextOf("Text_GunName"), store->weapons[static_cast<std::size_t>(to)].displayName);
  }
  // A full lap each way never lands on the second starting gun.
  for (bool next : {true, false}) {
    std::set<int> seen;
    ShowItem(0);
    // Four positions can be reached, so eight steps make two full laps and pass the wrap twice.
    for (int i = 0; i < 8; ++i) {
      next ? shop->OnNextClicked() : shop->OnPrevClicked();
      seen.insert(shop->currentIndex);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 2, 3, 4}));
  }
}

TEST_F(ShopPlaneTest, TinyCataloguesPageWithoutLeavingTheList) {
  // With two items, the only other position is the skipped one, so both directions must stay at 0.
  store->weapons.resize(2);
  ShowItem(0);
  shop->OnNextClicked();
  EXPECT_EQ(shop->currentIndex, 0);
  shop->OnPrevClicked();
  EXPECT_EQ(shop->currentIndex, 0);
  // An empty list has no position to wrap to. Paging and buying must both return without touching
  // an item.
  store->weapons.clear();
  shop->OnNextClicked();
  shop->OnPrevClicked();
  Buy();  // nothing on show: nothing to do
  EXPECT_EQ(shop->CurrentItem(), nullptr);
}

TEST_F(ShopPlaneTest, DisplayFollowsTheItemKind) {
  ArchiveData::GetInstance().SetGrenadeNum(4);
  ArchiveData::GetInstance().SetHealthNum(2);
  struct Case {
    int index;
    bool buy, packLabel, grenadeBadge, healthBadge;
    const char* price;
  };
  // An owned gun hides the buy button. Only packs show how many pieces they add, and each shows
  // the stock badge of its own kind and not the other's.
  for (auto c :
       {Case{0, false, false, false, false, "0"}, Case{2, true, false, false, false, "300"},
        Case{3, true, true, true, false, "100"}, Case{4, true, true, false, true, "50"}}) {
    ShowItem(c.index);
    SCOPED_TRACE(TextOf("Text_GunName"));
    EXPECT_EQ(Shown("Button_Buy"), c.buy);
    EXPECT_EQ(Shown("Text_CostCoinAddNum"), c.packLabel);
    EXPECT_EQ(Shown("Image_Grenade"), c.grenadeBadge);
    EXPECT_EQ(Shown("Image_Health"), c.healthBadge);
    EXPECT_EQ(TextOf("Text_Price"), c.price);
  }
  ShowItem(3);
  // The added number is the size of one pack, while the badge shows the stock already held: 10
  // more grenades on top of 4.
  EXPECT_EQ(TextOf("Text_CostCoinAddNum"), "+ 10");
  EXPECT_EQ(BadgeText("Image_Grenade"), "X4");
  ShowItem(4);
  EXPECT_EQ(TextOf("Text_CostCoinAddNum"), "+ 3");
  EXPECT_EQ(BadgeText("Image_Health"), "X2");
}

TEST_F(ShopPlaneTest, TheItemsModelIsTheOnlyOneShownAndStartsStraightOn) {
  ASSERT_EQ(shop->Models().size(), store->weapons.size()) << "a model per catalogue item";
  ShowItem(2);
  for (auto& model : shop->Models()) EXPECT_EQ(model->activeSelf(), model->name() == "Charlie");
  auto* view = Child("Charlie")->GetComponent<engine::ModelView>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->mesh, "gun_pistol") << "a gun the models do not name shows its kind";
  // Frozen by the in-level shop, the model turns all the same; shown again, it faces ahead.
  engine::Time::SetTimeScale(0.0f);
  RunFor(1.0);
  EXPECT_GT(view->TurnDegrees(), 10.0f);
  // Showing the same item again has to reset the angle even though the index has not changed.
  ShowItem(2);
  EXPECT_EQ(view->TurnDegrees(), 0.0f);
  // The time scale is shared by the whole process, so it is put back for the tests that follow.
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(ShopPlaneTest, AnItemWithoutAModelKeepsItsPicture) {
  auto* root = engine::GameObject::Create("Models", canvas->transform());
  WeaponModels::List models;
  // The list starts empty, so both items need a model made. The gun gets a 3D view by its name,
  // while the pack, which has no model, falls back to a flat picture.
  WeaponModels::AddMissing(
      root, models,
      {testutil::Gun(1, "Longbow L-88", 0), testutil::Pack(2, "Ration Box", 20, true)});
  ASSERT_EQ(models.size(), 2u);
  auto* named = models[0]->GetComponent<engine::ModelView>();
  ASSERT_NE(named, nullptr);
  EXPECT_NE(named->mesh, "gun_pistol") << "a gun the models know by name keeps its own look";
  EXPECT_EQ(models[1]->GetComponent<engine::ModelView>(), nullptr);
  auto* picture = models[1]->GetComponent<engine::Image>();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->sprite, "WeaponSprite/Shop/Ration Box");
}

TEST_F(ShopPlaneTest, BuyingAPackAddsToTheStockAndKeepsTheButton) {
  auto& archive = ArchiveData::GetInstance();
  archive.SetPlayerMoney(250);
  archive.SetGrenadeNum(1);
  ShowItem(3);
  // One pack costs 100 coins and adds 10 grenades: 250 becomes 150 and 1 becomes 11. The second
  // purchase leads to 50 and 21.
  Buy();
  EXPECT_EQ(archive.GetPlayerMoney(), 150);
  EXPECT_EQ(archive.GetGrenadeNum(), 11);
  EXPECT_EQ(BadgeText("Image_Grenade"), "X11");
  EXPECT_TRUE(Shown("Button_Buy")) << "packs can be bought again";
  Buy();
  EXPECT_EQ(archive.GetPlayerMoney(), 50);
  EXPECT_EQ(archive.GetGrenadeNum(), 21);

  archive.SetHealthNum(0);
  ShowItem(4);
  // The last 50 coins buy 3 medical kits, and the grenades must stay at 21, so each kind adds only
  // to its own stock.
  Buy();
  EXPECT_EQ(archive.GetPlayerMoney(), 0);
  EXPECT_EQ(archive.GetHealthNum(), 3);
  EXPECT_EQ(BadgeText("Image_Health"), "X3");
  EXPECT_EQ(archive.GetGrenadeNum(), 21);
}

TEST_F(ShopPlaneTest, ExactlyEnoughCoinsBuysTheGunAndSavesOwnershipWithUpload) {
  auto& archive = ArchiveData::GetInstance();
  // The price is exactly 300, so having just enough must count as enough.
  archive.SetPlayerMoney(300);
  ShowItem(2);
  Buy();
  EXPECT_EQ(archive.GetPlayerMoney(), 0);
  EXPECT_TRUE(store->weapons[2].owned);
  EXPECT_FALSE(Shown("Button_Buy"));
  // The string holds one digit per item in catalogue order: the two starting guns, the gun just
  // bought, and two packs that stay at 0 because they are never owned.
  EXPECT_EQ(engine::Preferences::Current().GetString(WeaponManager::kOwnershipKey, ""), "11100");
  EXPECT_EQ(Uploads(), 1);
  EXPECT_EQ(LastToast(), "");

  // Owned now: another press neither charges nor saves.
  archive.SetPlayerMoney(1000);
  // The handler is called directly because the button is hidden by now. It has to check ownership
  // itself, as 1000 coins would easily pay for the gun again.
  shop->OnClickBuyGunBtn();
  EXPECT_EQ(archive.GetPlayerMoney(), 1000);
  EXPECT_EQ(Uploads(), 1);
}

// A store file in a folder of its own.
struct StoreFile {
  testsupport::TempDir dir{"shop-store"};
  std::string path = (dir / "prefs.sqlite3").string();
  // The state before the purchase: a million coins and the starting guns.
  void Seed() const {
    // The store is opened only for the length of this call, so it is closed again before the
    // process forks or another store opens the file.
    engine::Preferences prefs(path);
    prefs.SetInt("PlayerMoney", 1000000);
    prefs.SetString(WeaponManager::kOwnershipKey, "11000");
  }
  // Coins and ownership as the file holds them.
  std::string Saved() const {
    // A fresh store reads the file, so the answer shows what reached the disk and not what a
    // running store still holds in memory. The defaults -1 and ? make a missing record stand out.
    engine::Preferences prefs(path);
    return std::to_string(prefs.GetInt("PlayerMoney", -1)) + " " +
           prefs.GetString(WeaponManager::kOwnershipKey, "?");
  }
};

TEST_F(ShopPlaneTest, AGunPurchaseCutShortSavesAllOfItOrNothing) {
  // A price of 8000 gives a sum that is easy to recognise: 1000000 - 8000 = 992000.
  store->weapons[2].price = 8000;
  ShowItem(2);
  StoreFile file;
  file.Seed();
  // The killed run goes first and must leave the file as it was seeded, so the second run can
  // start from the same state without seeding again.
  for (bool killed : {true, false}) {
    SCOPED_TRACE(killed ? "killed while saving the ownership" : "purchase done, then killed");
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child opens its own store after the fork, since an SQLite connection must not be
      // carried across one. Its purchase changes only the child's memory, so the gun is still
      // unowned in the parent for the last part.
      engine::Preferences childPrefs(file.path);
      engine::Preferences::SetCurrent(&childPrefs);
      // The upload is the last step of Save2File, after the ownership record is written: the
      // cloud save dies as it opens the saved game.
      if (killed) games->platform.onOpen = [] { _exit(0); };
      Buy();
      _exit(0);  // no destructor runs, as under kill -9
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Coins and ownership have to reach the file as one unit. Being killed in the upload leaves
    // both old values, although the ownership was already written by then; a finished purchase
    // leaves both new ones. A mix such as 992000 with 11000 would be coins paid for no gun.
    EXPECT_EQ(file.Saved(), killed ? "1000000 11000" : "992000 11100");
  }

  // The file refusing the ownership record in the middle of the purchase takes none of it.
  file.Seed();
  {
    engine::Preferences fileStore(file.path);
    engine::Preferences::SetCurrent(&fileStore);
    sqlite3* raw = nullptr;
    sqlite3_open(file.path.c_str(), &raw);
    // The trigger is kept in the database file itself, so it also applies to the game's
    // connection. It refuses only the ownership record, while the coins alone could still be
    // written, which is just the split the test looks for.
    ASSERT_EQ(sqlite3_exec(raw,
                           "CREATE TRIGGER reject BEFORE INSERT ON prefs WHEN NEW.key = 'weapon' "
                           "BEGIN SELECT RAISE(ABORT, 'disk is full'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
    Buy();
    // In memory the purchase goes through and the player plays on, while the store reports that
    // saving fails and the file keeps both old values.
    EXPECT_EQ(ArchiveData::GetInstance().GetPlayerMoney(), 992000) << "the game goes on";
    EXPECT_TRUE(fileStore.SaveFailing());
    EXPECT_EQ(file.Saved(), "1000000 11000");
    // The fixture's store is made current again before fileStore is destroyed, so that the current
    // pointer does not outlive its object.
    engine::Preferences::SetCurrent(prefs.get());
  }
  // By now fileStore has been destroyed, so anything it still tried to write at the end was
  // refused as a whole too.
  EXPECT_EQ(file.Saved(), "1000000 11000") << "still refused when the game ends";
}

TEST_F(ShopPlaneTest, TooFewCoinsRaisesTheToastInTheGameLanguageAndBuysNothing) {
  auto* once = MakeLanguage("English");
  auto& archive = ArchiveData::GetInstance();
  // One coin less than the price of 300, the closest case that must fail.
  archive.SetPlayerMoney(299);
  const std::string before = engine::Preferences::Current().GetString("weapon", "");
  struct Case {
    GameLanguage language;
    const char* text;
  };
  // The value 42 names no language and has to fall back to the English text.
  for (auto [language, text] : {Case{GameLanguage::ChineseSimplified, "金币不足"},
                                Case{GameLanguage::ChineseTraditional, "金幣不足"},
                                Case{GameLanguage::Japanese, "金貨がない"},
                                Case{GameLanguage::Portuguese, "Dinheiro Insuficiente"},
                                Case{GameLanguage::English, "Not Enough Money"},
                                Case{static_cast<GameLanguage>(42), "Not Enough Money"}}) {
    once->currentGameLanguage = language;
    ShowItem(2);
    Buy();
    EXPECT_EQ(LastToast(), text);
  }
  EXPECT_EQ(archive.GetPlayerMoney(), 299);
  EXPECT_FALSE(store->weapons[2].owned);
  // A refused purchase must not write at all: coins, ownership string and upload count are the
  // same after six attempts.
  EXPECT_EQ(engine::Preferences::Current().GetString("weapon", ""), before);
  EXPECT_EQ(Uploads(), 0);

  archive.SetPlayerMoney(99);  // packs too
  archive.SetGrenadeNum(0);
  ShowItem(3);
  Buy();
  EXPECT_EQ(archive.GetGrenadeNum(), 0);
  EXPECT_EQ(archive.GetPlayerMoney(), 99);
}

TEST_F(ShopPlaneTest, DescriptionIsInTheGameLanguageWithEnglishForTheRest) {
  // After the name, the texts follow in the order simplified Chinese, traditional Chinese,
  // English, Japanese, Portuguese.
  WeaponMessage m{"Charlie", "简体", "繁體", "English text", "日本語", "Português"};
  GameConst::GetInstance().AddWeaponMessageDeci(m);
  struct Case {
    const char* device;
    const char* text;
  };
  for (auto [device, text] : {Case{"German", "English text"}, Case{"Japanese", "日本語"},
                              Case{"ChineseTraditional", "繁體"}, Case{"Portuguese", "Português"},
                              Case{"Chinese", "简体"}}) {
    // Each device language needs a new component, because the game language is picked once at its
    // start. German has no text of its own and must get the English one.
    auto* once = MakeLanguage(device);
    ShowItem(2);
    EXPECT_EQ(TextOf("Text_WeaponDes"), text) << device;
    // The extra frame lets the destruction finish before the next component of this kind is made.
    engine::Destroy(once->gameObject());
    Frames(1);
  }
  // No description for it (the game's own file is read as the run flags start): the old
  // one must not linger.
  store->weapons[3].displayName = "Unlisted Pack";
  ShowItem(3);
  EXPECT_EQ(TextOf("Text_WeaponDes"), "");
  // The override is global, so it is cleared for the tests that follow.
  engine::Application::SetSystemLanguageOverride("");
}

TEST_F(ShopPlaneTest, TabsSwitchThePagesAndReopeningKeepsTheChoice) {
  EXPECT_TRUE(Shown("WeaponShopContent"));
  EXPECT_FALSE(Shown("CoinShopContent"));
  Child<engine::Toggle>("ShopToggle2")->Click();
  EXPECT_FALSE(Shown("WeaponShopContent"));
  EXPECT_TRUE(Shown("CoinShopContent"));
  EXPECT_FALSE(Child<engine::Toggle>("ShopToggle1")->isOn());
  // Hiding and showing the window must not fall back to the weapon page: the coin page chosen
  // before has to be still there.
  shop->gameObject()->SetActive(false);
  shop->gameObject()->SetActive(true);
  EXPECT_TRUE(Shown("CoinShopContent"));
  Child<engine::Toggle>("ShopToggle1")->Click();
  EXPECT_TRUE(Shown("WeaponShopContent"));
  EXPECT_FALSE(Shown("CoinShopContent"));
}

TEST_F(ShopPlaneTest, InALevelBuyingRefreshesTheHoldersGunsAndBackUnfreezes) {
  engine::GameObject::Create("GameManager")->AddComponent<GameManager>();  // a level runs
  ArchiveData::GetInstance().SetPlayerMoney(5000);
  ShowItem(2);
  Buy();
  // While a level runs, a purchase has to tell the weapon holder to read its guns again, exactly
  // once.
  EXPECT_EQ(holder.calls, std::vector<std::string>{"Refresh"});
  IWeaponHolder::SetStandIn(nullptr);  // the player is gone: nothing to refresh, nothing breaks
  ShowItem(3);
  Buy();
  // The list still has the one entry from before, so the purchase without a player called nobody.
  EXPECT_EQ(holder.calls.size(), 1u);

  // The shop is open over a frozen level. Back must set the time scale to 1 as well as hide the
  // window, or the level would stay stopped.
  engine::Time::SetTimeScale(0.0f);
  Child<engine::Button>("Button_Back")->Click();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(shop->gameObject()->activeSelf());
}

// The purchase is the same as in the level test, but no GameManager exists, and that alone must
// keep the holder from being called.
TEST_F(ShopPlaneTest, OutsideALevelBuyingLeavesTheHolderAlone) {
  ArchiveData::GetInstance().SetPlayerMoney(5000);
  ShowItem(2);
  Buy();
  EXPECT_TRUE(holder.calls.empty());
}

}  // namespace
}  // namespace game
