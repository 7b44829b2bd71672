// The in-level offer panel and the results window's weapon trial.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "game/data/ArchiveData.h"
#include "game/menus/PurchasePanel.h"
#include "game/menus/TryWeaponPlane.h"
#include "tests/game/menus/ShopTestFixture.h"

namespace game {
namespace {

using Calls = std::vector<std::string>;

// Puts the offer panel next to the five-item store. The tests offer store->weapons[2], which is
// Charlie with id 3, so the holder's calls carry a 3 where the code indexes with a 2.
class PurchasePanelTest : public testutil::ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    store = MakeStore();
    panel = Make<PurchasePanel>("UIInterface/PurchasePanel");
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the panel
    // without checking it again.
    ASSERT_NE(panel, nullptr);
    pickupGun = engine::GameObject::Create("PickupGun");
  }
  template <class T>
  T* Child(const char* name) {
    return GameUtility::FindDeepChild<T>(panel->gameObject(), name);
  }
  engine::Button* FreeButton() { return Child<engine::Button>("Button_Free"); }
  bool Open() const { return panel->gameObject()->activeSelf(); }

  WeaponManager* store = nullptr;
  PurchasePanel* panel = nullptr;
  engine::GameObject* pickupGun = nullptr;
};

TEST_F(PurchasePanelTest, OfferFreezesTheLevelAndShowsTheGun) {
  ASSERT_FALSE(Open()) << "the template starts hidden";
  testutil::FakeAds::loaded = true;
  panel->Init(store->weapons[2], pickupGun);
  EXPECT_TRUE(Open());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(Child<engine::Text>("Text_WeaponName")->text, "Charlie");
  EXPECT_TRUE(FreeButton()->interactable);
  // Walks through all the models, so a second one left visible fails the test just as a hidden
  // Charlie would.
  for (auto& model : panel->Models()) EXPECT_EQ(model->activeSelf(), model->name() == "Charlie");

  // Init reads the loaded flag, so the panel is hidden and offered again after the flag changes.
  panel->gameObject()->SetActive(false);
  testutil::FakeAds::loaded = false;
  panel->Init(store->weapons[3], pickupGun);
  EXPECT_FALSE(FreeButton()->interactable) << "no video loaded";
}

TEST_F(PurchasePanelTest, WatchedVideoLendsTheGunAndUnfreezes) {
  testutil::FakeAds::loaded = true;
  panel->Init(store->weapons[2], pickupGun);
  // The click only leaves a callback in FakeAds::pending. The video ends when Answer runs that
  // callback, which allows the state in between to be checked.
  FreeButton()->Click();
  ASSERT_EQ(testutil::FakeAds::requests, 1);
  EXPECT_TRUE(Open()) << "nothing happens before the video ends";
  testutil::FakeAds::Answer(true);
  // The order matters: gun 3 is made usable before the list is refreshed, and it is selected only
  // after that, with the recount last.
  EXPECT_EQ(holder.calls, (Calls{"Usable:3", "Refresh", "Select:3", "Recount"}));
  EXPECT_FALSE(Open());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(store->weapons[2].owned) << "lent, not sold";
}

TEST_F(PurchasePanelTest, UnfinishedVideoKeepsTheOfferAndRechecksTheButton) {
  testutil::FakeAds::loaded = true;
  panel->Init(store->weapons[2], pickupGun);
  panel->WatchMovie();
  // Cleared while the video is still pending, so the button can only turn grey if the panel looks
  // at the flag again when the answer arrives.
  testutil::FakeAds::loaded = false;
  testutil::FakeAds::Answer(false);
  EXPECT_TRUE(holder.calls.empty());
  EXPECT_TRUE(Open());
  EXPECT_FALSE(FreeButton()->interactable);
}

TEST_F(PurchasePanelTest, ClosingDeclinesAndAVideoEndingAfterThePanelIsGoneIsIgnored) {
  panel->Init(store->weapons[2], pickupGun);
  Child<engine::Button>("Button_Close")->Click();
  EXPECT_FALSE(Open());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);

  panel->Init(store->weapons[2], pickupGun);
  // No video is loaded here, yet WatchMovie still places a request. Answer fails the test when
  // nothing is pending, so the callback is known to have run.
  panel->WatchMovie();
  engine::Destroy(panel->gameObject());
  // Destruction is completed by the frame, so by the time the answer comes the panel is really
  // gone and the callback must not touch it.
  Frames(1);
  testutil::FakeAds::Answer(true);
  EXPECT_TRUE(holder.calls.empty());
}

TEST_F(PurchasePanelTest, WithoutAnAdManagerTheVideoAnswersNotWatched) {
  // Both ad hooks become null. The panel then has to treat the video as not watched, leaving the
  // offer open and the holder untouched.
  testutil::FakeAds::Remove();
  panel->Init(store->weapons[2], pickupGun);
  EXPECT_FALSE(FreeButton()->interactable);
  panel->WatchMovie();
  EXPECT_TRUE(Open());
  EXPECT_TRUE(holder.calls.empty());
}

// Works without a store in most tests, since the plane shows the item it is handed. Rewards counts
// the granted callback, which must fire once for a finished video and not at all otherwise.
class TryWeaponPlaneTest : public testutil::ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    plane = Make<TryWeaponPlane>("UIInterface/TryWeaponPlane");
    ASSERT_NE(plane, nullptr);
    plane->onRewardGranted = [this] { ++rewards; };
    // Has to follow ShopTest::SetUp, whose FakeAds::Install sets the flag back to false.
    testutil::FakeAds::loaded = true;
  }
  engine::GameObject* Child(const char* name) {
    return GameUtility::FindDeepChild(plane->gameObject(), name);
  }
  bool Shown(const char* name) { return Child(name)->activeSelf(); }
  void Watch() { Child(("Button_WatchAds"))->GetComponent<engine::Button>()->Click(); }

  TryWeaponPlane* plane = nullptr;
  int rewards = 0;
};

TEST_F(TryWeaponPlaneTest, OfferOrGrantedGunIsShown) {
  auto gun = testutil::Gun(9, "Delta", 500);
  plane->SetTryWeaponIndex(gun, false);
  EXPECT_TRUE(Shown("Button_WatchAds"));
  EXPECT_FALSE(Shown("Image_WeaponIcon"));
  EXPECT_FALSE(Shown("Text_GrenadeNum"));
  EXPECT_EQ(Child("Text_WeaponName")->GetComponent<engine::Text>()->text, "Delta");
  // The picture is already set while the icon is hidden, so granting the trial only has to show
  // it.
  EXPECT_EQ(Child("Image_WeaponIcon")->GetComponent<engine::Image>()->sprite,
            "WeaponSprite/Shop/Delta");
  plane->SetTryWeaponIndex(gun, true);
  EXPECT_FALSE(Shown("Button_WatchAds"));
  EXPECT_TRUE(Shown("Image_WeaponIcon"));
}

TEST_F(TryWeaponPlaneTest, WatchedVideoArchivesTheTrialOnce) {
  // Starting from zero makes it visible if a gun trial wrongly added grenades.
  ArchiveData::GetInstance().SetGrenadeNum(0);
  plane->SetTryWeaponIndex(testutil::Gun(9, "Delta", 500), false);
  Watch();
  testutil::FakeAds::Answer(true);
  EXPECT_EQ(ArchiveData::GetInstance().GetPlayerTryWeaponName(), "Delta");
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(plane->IsTryWeapon());
  EXPECT_FALSE(Shown("Button_WatchAds"));
  EXPECT_TRUE(Shown("Image_WeaponIcon"));
  EXPECT_FALSE(Shown("Text_GrenadeNum"));
  EXPECT_EQ(ArchiveData::GetInstance().GetGrenadeNum(), 0);

  auto* congrats = Child("Text_Congratulations")->transform();
  // The text appears at three times its size on the grant and shrinks to normal size within 0.8
  // seconds.
  EXPECT_EQ(congrats->localScale, glm::vec3(3.0f));
  RunFor(0.8);
  EXPECT_NEAR(congrats->localScale.x, 1.0f, 1e-4f);

  // Calls the handler directly because the button is hidden by now. The count staying at 1 shows
  // that a granted trial asks for no second video.
  plane->OnClickWatchAds();  // granted already
  EXPECT_EQ(testutil::FakeAds::requests, 1);
}

TEST_F(TryWeaponPlaneTest, GrenadeTrialAddsFiveGrenades) {
  ArchiveData::GetInstance().SetGrenadeNum(2);
  // The pack size defaults to 10, yet the stock goes from 2 to 7. The trial adds a fixed five and
  // ignores the size of the pack.
  plane->SetTryWeaponIndex(testutil::Pack(20, "Grenade", 0, true), false);
  plane->OnClickWatchAds();
  testutil::FakeAds::Answer(true);
  EXPECT_EQ(ArchiveData::GetInstance().GetGrenadeNum(), 7);
  EXPECT_TRUE(Shown("Text_GrenadeNum"));
}

TEST_F(TryWeaponPlaneTest, NoVideoOrAnUnfinishedOneGrantsNothing) {
  plane->SetTryWeaponIndex(testutil::Gun(9, "Delta", 500), false);
  // Two separate refusals: without a loaded video no request is made at all, and with one the
  // request is made but answered as unfinished.
  testutil::FakeAds::loaded = false;
  Watch();
  EXPECT_EQ(testutil::FakeAds::requests, 0);
  testutil::FakeAds::loaded = true;
  Watch();
  testutil::FakeAds::Answer(false);
  // The text "null" marks that no trial is archived, and UseArchivedTrial writes the same text
  // back after using one.
  EXPECT_EQ(ArchiveData::GetInstance().GetPlayerTryWeaponName(), "null");
  EXPECT_EQ(rewards, 0);
  EXPECT_TRUE(Shown("Button_WatchAds"));
}

TEST_F(TryWeaponPlaneTest, ATrialLastsExactlyTheNextLevel) {
  // The store is needed because the trial name is read back from WeaponManager::Instance().
  MakeStore();
  auto& archive = ArchiveData::GetInstance();
  archive.SetFirstWeaponIndex(1);
  archive.SetPlayerTryWeaponName("Charlie");
  const auto catalogue = testutil::ShopTest::SmallCatalogue();

  // Charlie is found by name and lent as id 3. The archived name is cleared in the same call,
  // which is what limits the trial to one level.
  TryWeaponPlane::UseArchivedTrial(&holder, catalogue);  // the next level starts
  EXPECT_EQ(holder.calls, (Calls{"Usable:3", "Select:3"}));
  EXPECT_EQ(archive.GetPlayerTryWeaponName(), "null");
  EXPECT_EQ(WeaponManager::Instance()->TryWeaponName(), "Charlie");

  holder.calls.clear();
  TryWeaponPlane::UseArchivedTrial(&holder, catalogue);  // and the one after it
  // With the name cleared, the choice falls to the first weapon index set above, id 1, and nothing
  // is made usable.
  EXPECT_EQ(holder.calls, (Calls{"Select:1"}));

  // A name the catalogue no longer has falls back to the starting gun and is cleared.
  holder.calls.clear();
  archive.SetPlayerTryWeaponName("Removed Gun");
  TryWeaponPlane::UseArchivedTrial(&holder, catalogue);
  EXPECT_EQ(holder.calls, (Calls{"Select:1"}));
  EXPECT_EQ(archive.GetPlayerTryWeaponName(), "null");
}

}  // namespace
}  // namespace game
