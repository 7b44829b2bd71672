// Ownership record of the weapon catalogue.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/data/ArchiveData.h"
#include "game/data/WeaponManager.h"
#include "tests/support/SignedInGames.h"
#include "tests/support/WorldFixture.h"

namespace {

class WeaponManagerTest : public testsupport::WorldFixture {
 protected:
  // A store with a six-item catalogue: four guns, the grenade pack, kits.
  game::WeaponManager* MakeStore() {
    auto* obj = engine::GameObject::Create("Weapons");
    // The object stays inactive until its six items are filled in and is activated last, so the
    // first frame works on this list.
    obj->SetActive(false);
    auto* w = obj->AddComponent<game::WeaponManager>();
    w->weapons.resize(6);
    for (int i = 0; i < 6; ++i) {
      w->weapons[static_cast<std::size_t>(i)].id = i + 1;
      w->weapons[static_cast<std::size_t>(i)].owned = i < 3;  // catalogue says: first three owned
    }
    // The fifth item is the grenade pack whose bulletNum is checked against the archive in a later
    // test.
    w->weapons[4].isGun = false;
    w->weapons[4].isGrenade = true;
    obj->SetActive(true);
    return w;
  }
};

// The catalogue marks three items as owned, but without a stored record only the first two stay
// owned, so 110000 is written instead of 111000.
TEST_F(WeaponManagerTest, FirstRunKeepsTheTwoStartingGunsAndWritesAtOnce) {
  auto* w = MakeStore();
  Frames(1);  // Start runs InitWeapon
  EXPECT_EQ(prefs->GetString("weapon", ""), "110000");
  EXPECT_TRUE(w->weapons[0].owned);
  EXPECT_FALSE(w->weapons[2].owned);
}

// Each character belongs to the item at the same position. In "001x00" positions 0 and 1 are
// forced to owned, 2 and 3 read as owned and the rest not, which gives "111100".
TEST_F(WeaponManagerTest, StoredRecordRestoresOwnership) {
  struct Case {
    const char* stored;
    const char* saved;
  } cases[] = {
      {"0000", "110000"},        // shorter: extra items not owned, starting guns always owned
      {"001x00", "111100"},      // any character but '0' means owned
      {"1111111111", "111111"},  // longer: extra characters ignored
  };
  for (auto& c : cases) {
    // Stored before the frame below, in which the store reads the record.
    prefs->SetString("weapon", c.stored);
    auto* w = MakeStore();
    Frames(1);
    EXPECT_EQ(w->WeaponString(), c.saved) << c.stored;
    w->gameObject()->SetActive(false);  // going inactive saves without upload
    EXPECT_EQ(prefs->GetString("weapon", ""), c.saved) << c.stored;
    // The old store is destroyed and a frame is run before the next case builds its own, so that
    // two stores don't exist side by side.
    engine::Destroy(w->gameObject());
    Frames(1);
  }
}

// The record only says what is owned; the number of grenades comes from ArchiveData.
TEST_F(WeaponManagerTest, GrenadePackShowsTheArchiveCount) {
  game::ArchiveData::GetInstance().SetGrenadeNum(7);
  prefs->SetString("weapon", "11");
  auto* w = MakeStore();
  Frames(1);
  EXPECT_EQ(w->weapons[4].bulletNum, 7);
}

TEST_F(WeaponManagerTest, FirstStoreStaysTheInstanceAndUploadNeedsTheService) {
  auto* first = MakeStore();
  MakeStore();
  EXPECT_EQ(game::WeaponManager::Instance(), first);
  first->Save2File(true);  // no games services: saved locally, nothing else
  testsupport::SignedInGames games;
  first->Save2File(true);
  first->Save2File(false);
  EXPECT_EQ(games.Uploads(), 1);
  Clean();  // the manager goes before its platform
}

// This object is active from the start, so adding the component already loads the catalogue: the
// list is checked before a frame has run. The record then has one character per weapon.
TEST_F(WeaponManagerTest, RealCatalogueLoadsFromContent) {
  auto* obj = engine::GameObject::Create("Weapons");
  auto* w = obj->AddComponent<game::WeaponManager>();
  ASSERT_GE(w->weapons.size(), 12u);
  Frames(1);
  const std::string s = prefs->GetString("weapon", "");
  EXPECT_EQ(s.size(), w->weapons.size());
  EXPECT_EQ(s.substr(0, 2), "11");
}

}  // namespace

namespace {
// An empty list has no ownership to write, so saving it must leave the stored "1101" as it is.
TEST_F(WeaponManagerTest, MissingCatalogueNeverOverwritesTheRecord) {
  prefs->SetString("weapon", "1101");
  auto* obj = engine::GameObject::Create("Weapons");
  obj->SetActive(false);
  auto* w = obj->AddComponent<game::WeaponManager>();
  w->LoadCatalogue("Weapons/NoSuchCatalogue");
  ASSERT_TRUE(w->weapons.empty());
  w->Save2File(false);
  EXPECT_EQ(prefs->GetString("weapon", ""), "1101");
}
}  // namespace
