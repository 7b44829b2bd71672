// The in-level weapon panel from its real template, over a small catalogue.
#include "game/hud/SimpleHUD.h"
#include "game/hud/WeaponChooseInGame.h"
#include "game/hud/WeaponChooseItemInGame.h"
#include "game/ui/GameUtility.h"
#include "tests/game/hud/HudTestFixture.h"

namespace hudtest {
namespace {

// Exercises the in-level weapon panel: which grid an entry lands in, in what order, and what its
// equip button does. SetUp builds the catalogue, a player with guns, the game manager and the HUD,
// whose weapon button opens the panel. Open presses that button and stores the panel, which Grid
// and Entry then search, so it has to come first. Equipping shows its effect on the gun holder,
// the player and the archive.
class WeaponChooseTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    // Catalogue ids match the holder's gun numbers; gun 3 was picked up in the level.
    MakeStore({Gun(0, "Alpha", 0, true), Gun(1, "Bravo", 200), Gun(2, "Charlie", 900),
               Gun(3, "Delta", 500), Pack(4, "Grenade Pack", 100, true),
               Pack(5, "Medical Kit Pack", 50, false)});
    MakePlayer(4);
    // Guns 1 and 2 can't be used, while gun 3 stays usable without being owned. That separates
    // "usable", which decides the grid, from "owned", which decides the starting gun.
    holder->SetUsable(1, false);
    holder->SetUsable(2, false);
    gm = MakeGameManager();
    auto* hudObj = engine::Resources::Instantiate("UIInterface/InLevel/HUD");
    ASSERT_NE(hudObj, nullptr);
    hud = hudObj->GetComponent<game::SimpleHUD>();
    Frames(1);
  }
  void Open() {
    // The instance is read after the click, because the click is what brings the panel up. Open
    // can be called again once an entry has closed it.
    hud->weaponBtn->Click();
    panel = game::WeaponChooseInGame::Instance();
    ASSERT_NE(panel, nullptr);
  }
  // Names in a grid, in order.
  std::vector<std::string> Grid(const char* name) {
    std::vector<std::string> out;
    auto* grid = game::GameUtility::FindDeepChild(panel->gameObject(), name);
    // Children that are switched off or carry no item component are skipped, so the result holds
    // just the entries that are turned on.
    for (auto& child : grid->transform()->Children())
      if (auto* item = child->GetComponent<game::WeaponChooseItemInGame>();
          item && child->activeSelf())
        out.push_back(item->Item().displayName);
    return out;
  }
  // Finds an entry whichever grid it is in, and gives nullptr when no item has that display name.
  game::WeaponChooseItemInGame* Entry(const std::string& name) {
    for (auto& ref : panel->_inGameWeaponItemList)
      if (ref && ref->Item().displayName == name) return ref.get();
    return nullptr;
  }
  game::GameManager* gm = nullptr;
  game::SimpleHUD* hud = nullptr;
  game::WeaponChooseInGame* panel = nullptr;
};

TEST_F(WeaponChooseTest, GridsFreezeAndOrder) {
  // One pack is empty and the other is not, so they must land in different grids: the single
  // medical kit leads the usable one, while the grenades, priced at 100, come after Charlie at 900
  // and Bravo at 200.
  game::ArchiveData::GetInstance().SetGrenadeNum(0);
  game::ArchiveData::GetInstance().SetHealthNum(1);
  Open();
  EXPECT_TRUE(gm->isShowWeaponChoosePlane);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  // Packs first; the picked-up Delta is usable though not owned.
  EXPECT_EQ(Grid("GridLayOutGroup"),
            (std::vector<std::string>{"Medical Kit Pack", "Alpha", "Delta"}));
  // Dearest first.
  EXPECT_EQ(Grid("GridLayOutGroup_Unowned"),
            (std::vector<std::string>{"Charlie", "Bravo", "Grenade Pack"}));
  EXPECT_EQ(Entry("Bravo")->_weaponNameTxt->color, glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));

  // An entry that cannot be used does nothing and leaves the panel open.
  Entry("Grenade Pack")->_equipBtn->Click();
  EXPECT_FALSE(input->grenadeHold);
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  // The click alone must switch the gun, close the panel and let time run again; no frame is run
  // before the checks.
  Entry("Delta")->_equipBtn->Click();
  EXPECT_EQ(holder->currentWeapon, 3);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_NE(game::ArchiveData::GetInstance().GetFirstWeaponIndex(), 3) << "Delta is not owned";
}

TEST_F(WeaponChooseTest, TheLastMedicalKitHealsAndMovesToTheSecondGrid) {
  auto& archive = game::ArchiveData::GetInstance();
  archive.SetHealthNum(1);
  player->hitPoints = 40.0f;
  Open();
  Entry("Medical Kit Pack")->_equipBtn->Click();
  // The kit takes health from 40 to 75 and the stored count from 1 to 0.
  EXPECT_FLOAT_EQ(player->hitPoints, 75.0f);
  EXPECT_EQ(archive.GetHealthNum(), 0);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  // Opening again must sort the entries afresh: with no kits left, the pack now belongs with the
  // unusable ones.
  Open();
  const auto unusable = Grid("GridLayOutGroup_Unowned");
  EXPECT_NE(std::find(unusable.begin(), unusable.end(), "Medical Kit Pack"), unusable.end());
}

TEST_F(WeaponChooseTest, OwnedGunBecomesTheStartingGun) {
  // Starting from gun 3 makes the change to gun 0 visible.
  holder->currentWeapon = 3;
  Open();
  Entry("Alpha")->_equipBtn->Click();
  EXPECT_EQ(holder->currentWeapon, 0);
  EXPECT_EQ(game::ArchiveData::GetInstance().GetFirstWeaponIndex(), 0);
}

}  // namespace
}  // namespace hudtest
