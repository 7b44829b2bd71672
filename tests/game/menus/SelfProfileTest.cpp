// The profile window: totals, the name check and its storing, the head picker, the weapon
// list and the sign-in buttons.
#include <gtest/gtest.h>

#include "engine/ui/InputField.h"
#include "game/frame/EventDispatcher.h"
#include "game/frame/EventStringEnum.h"
#include "game/menus/ChangeHeadPlane.h"
#include "game/menus/ChangeWeaponPlane.h"
#include "game/ui/ResourceManager.h"
#include "tests/game/menus/MenuWindowsFixture.h"

namespace game {
namespace {

class SelfProfileTest : public testutil::MenuWindowsTest {
 protected:
  // Opened as the hub opens it.
  SelfProfile* OpenProfile() {
    profile = Open<SelfProfile>(UIType::SelfProfile);
    // The test makes this call itself after the window is open. The frame that follows lets the
    // window settle before anything is read.
    if (profile) profile->OnPlaneEnable();
    Frames(1);
    return profile;
  }
  engine::InputField* Field() const {
    return In<engine::InputField>(profile, "InputField_SelfNameInputField");
  }
  // This goes the way of a real edit: focus, clear the old name, then enter the text. The edit is
  // left open, so nothing is stored until the test deactivates the field.
  void Type(const std::string& name) {
    auto* field = Field();
    field->ActivateInputField();
    field->SetText("");
    field->OnTextInput(name);
    Frames(1);
  }
  HeadIconItem* Cell(int n) const {
    return In<HeadIconItem>(profile, "HeadIcon" + std::to_string(n));
  }
  // How often the player's info was announced as changed.
  int InfoChanges() const { return _changes; }
  // Tests call this before opening the profile, so an announcement made by the mere opening would
  // be counted too and break the expected totals.
  void CountInfoChanges() {
    EventDispatcher::GetInstance().GetEventManagerInstance().AddEventListener(
        EventStringEnum::OnSelfInfoChanged, Listener<>::Bind(this, &SelfProfileTest::Changed));
  }

  SelfProfile* profile = nullptr;

 private:
  void Changed() { ++_changes; }
  int _changes = 0;
};

// Zero is shown as three dashes and not as "0", while any count above it, such as 12, appears as
// the plain number.
TEST_F(SelfProfileTest, NoKillsShowDashesAndTwelveHeadshotsShowTheNumber) {
  ArchiveData::GetInstance().SetKillNum(0);
  ArchiveData::GetInstance().SetHeadshotNum(12);
  ASSERT_NE(OpenProfile(), nullptr);
  EXPECT_EQ(TextOf(profile, "Text_GlobalKillNum"), "---");
  EXPECT_EQ(TextOf(profile, "Text_GlobalHeadShotNum"), "12");
  EXPECT_TRUE(Shown(profile, "SelfInfoPlane"));
  EXPECT_FALSE(Shown(profile, "ChangeHeadPlane"));
}

TEST_F(SelfProfileTest, NamesShorterThanThreeAreMarkedWrongInRed) {
  ASSERT_NE(OpenProfile(), nullptr);
  const glm::vec4 red{1, 0, 0, 1}, white{1, 1, 1, 1};
  struct Case {
    const char* name;
    const char* counter;
    bool wrong;
  } cases[] = {{"ab", "2/24", true},
               {"abc", "3/24", false},
               {"", "0/24", true},
               {"二十四个字的名字二十四个字的名字二十四个字的名字", "24/24", false}};
  // The counter counts characters, not bytes: the last name has 24 Chinese characters, which take
  // 72 bytes in UTF-8, and must read 24/24. Three characters is the first length that counts as
  // right, so "ab" and "abc" sit on either side of the limit.
  for (auto& c : cases) {
    // Setting the text directly is enough to run the length check; no focus or finished edit is
    // needed for the counter to follow.
    Field()->SetText(c.name);
    auto* counter = In<engine::Text>(profile, "Text_LengthTips");
    EXPECT_EQ(counter->text, c.counter) << c.name;
    EXPECT_EQ(counter->color, c.wrong ? red : white) << c.name;
    EXPECT_EQ(counter->effectColor, c.wrong ? red : white) << c.name;
    EXPECT_EQ(Shown(profile, "Text_WrongTips"), c.wrong) << c.name;
    EXPECT_EQ(TextOf(profile, "Text_InputTips"), "") << "typing clears the tip";
  }
}

TEST_F(SelfProfileTest, ATypedNameIsStoredWhenTheEditEndsAndFocusStopsTheBlink) {
  ArchiveData::GetInstance().SetSelfName("Old Name");
  CountInfoChanges();
  ASSERT_NE(OpenProfile(), nullptr);
  // Opening puts the stored name in both the field and the tip, and the tip blinks until the field
  // gets focus.
  EXPECT_EQ(Field()->text(), "Old Name");
  EXPECT_EQ(TextOf(profile, "Text_InputTips"), "Old Name");
  EXPECT_TRUE(profile->TipBlinking());

  Type("Ghost");
  EXPECT_TRUE(profile->isForced);
  EXPECT_FALSE(profile->TipBlinking());
  EXPECT_FALSE(Shown(profile, "Image_Tips"));
  RunFor(2.0);
  EXPECT_FALSE(Shown(profile, "Image_Tips")) << "hidden for the rest of the opening";
  EXPECT_EQ(ArchiveData::GetInstance().GetSelfName(), "Old Name") << "not before the edit ends";

  // Ending the edit is what stores the name, and it announces the change exactly once.
  Field()->DeactivateInputField();
  EXPECT_EQ(ArchiveData::GetInstance().GetSelfName(), "Ghost");
  EXPECT_EQ(InfoChanges(), 1);
  // A name that is too short is not refused at this point: the two letters of "Al" are stored with
  // three spaces behind them, five characters in all.
  Type("Al");
  Field()->DeactivateInputField();
  EXPECT_EQ(ArchiveData::GetInstance().GetSelfName(), "Al   ") << "padded to the name rule";
}

TEST_F(SelfProfileTest, TheHeadPickerStoresANewChoiceOnceAndTheSameOneNever) {
  ArchiveData::GetInstance().SetSelfHeadSpriteIndex(4);
  CountInfoChanges();
  ASSERT_NE(OpenProfile(), nullptr);
  Click(profile, "Button_ChangeSelfHead");
  EXPECT_FALSE(Shown(profile, "SelfInfoPlane"));
  EXPECT_TRUE(Shown(profile, "ChangeHeadPlane"));
  const auto heads = ResourceManager::GetInstance().GetHeadSprites();
  ASSERT_EQ(heads.size(), 12u);
  // Head numbers start at 1 but the list of pictures starts at 0, so cell 4 shows heads[3]. Only
  // the cell of the stored number may be marked as chosen.
  for (int n = 1; n <= 12; ++n) {
    ASSERT_NE(Cell(n), nullptr) << n;
    EXPECT_EQ(Cell(n)->ImageIndex(), n);
    EXPECT_EQ(In<engine::Image>(Cell(n), "Image_Head")->sprite,
              heads[static_cast<std::size_t>(n - 1)]);
    EXPECT_EQ(Cell(n)->Chosen(), n == 4) << n;
  }
  // The picture the picker shows for a number is the one the single lookup gives.
  EXPECT_EQ(heads[6], ResourceManager::GetInstance().GetHeadSprite(7));

  // Two choices in a row move the mark from 4 to 9 to 2 while the archive still holds 4. Going
  // back stores only the last one, so there is a single announcement.
  Click(Cell(9), "Button_Choose");
  Click(Cell(2), "Button_Choose");
  EXPECT_TRUE(Cell(2)->Chosen());
  EXPECT_FALSE(Cell(4)->Chosen());
  EXPECT_EQ(ArchiveData::GetInstance().GetSelfHeadSpriteIndex(), 4) << "not before going back";
  Click(In<ChangeHeadPlane>(profile, "ChangeHeadPlane"), "Button_Back");
  EXPECT_EQ(ArchiveData::GetInstance().GetSelfHeadSpriteIndex(), 2);
  EXPECT_EQ(InfoChanges(), 1);
  EXPECT_TRUE(Shown(profile, "SelfInfoPlane"));
  EXPECT_EQ(In<engine::Image>(profile, "Image_SelfHead")->sprite, heads[1]);

  // On this second visit the picker has to start from the newly stored head, and choosing it again
  // must not raise another change.
  Click(profile, "Button_ChangeSelfHead");
  EXPECT_TRUE(Cell(2)->Chosen());
  Click(Cell(2), "Button_Choose");
  Click(In<ChangeHeadPlane>(profile, "ChangeHeadPlane"), "Button_Back");
  EXPECT_EQ(InfoChanges(), 1) << "the same head again changes nothing";
  EXPECT_EQ(ArchiveData::GetInstance().GetSelfHeadSpriteIndex(), 2);
}

TEST_F(SelfProfileTest, TheWeaponListTellsOwnedFromNotOwnedAndPacksByWhatIsLeft) {
  auto gun = [](int id, const char* name, bool owned) {
    WeaponItem w;
    w.id = id;
    w.displayName = name;
    w.owned = owned;
    w.whiteGunSprite = std::string("WeaponSprite/White/") + name;
    return w;
  };
  // Both packs are built with the owned flag off. Whether a pack reads as owned can therefore come
  // only from the stock in the archive.
  auto pack = [&](int id, const char* name, bool grenade) {
    WeaponItem w = gun(id, name, false);
    w.isGun = false;
    w.isGrenade = grenade;
    w.isHealth = !grenade;
    return w;
  };
  MakeStore({gun(1, "Bulldog P50", true), gun(2, "Hornet SMG", false),
             pack(3, "Grenade Pack", true), pack(4, "Medical Kit Pack", false)});
  auto& archive = ArchiveData::GetInstance();
  // One grenade is enough for its pack to read as owned, and no medical kits make the other read
  // as not owned. This gives the pattern true, false, true, false below.
  archive.SetGrenadeNum(1);
  archive.SetHealthNum(0);
  ASSERT_NE(OpenProfile(), nullptr);
  Click(profile, "Button_Weapons");
  EXPECT_FALSE(Shown(profile, "SelfInfoPlane"));
  auto* list = In<ChangeWeaponPlane>(profile, "ChangeWeaponPlane");
  ASSERT_TRUE(list && list->gameObject()->activeSelf());
  ASSERT_EQ(list->Cells().size(), 4u);
  const glm::vec4 white{1, 1, 1, 1};
  // The dim colour is taken from the cell itself so the test does not fix its value. It must
  // differ from white, or the colour checks below could not tell the two states apart.
  const glm::vec4 dim = list->Cells()[0]->_unOwnedColor;
  ASSERT_NE(dim, white);
  const bool owned[] = {true, false, true, false};
  for (std::size_t i = 0; i < 4; ++i) {
    auto* cell = list->Cells()[i].get();
    EXPECT_EQ(cell->IsOwned(), owned[i]) << i;
    EXPECT_EQ(cell->Name()->text, cell->CurrentItem().displayName);
    EXPECT_EQ(cell->Icon()->sprite, cell->CurrentItem().whiteGunSprite);
    // Icon, name and the name's effect colour all have to change together.
    for (glm::vec4 c : {cell->Icon()->color, cell->Name()->color, cell->Name()->effectColor})
      EXPECT_EQ(c, owned[i] ? white : dim) << i;
  }
  // The last grenade used up: the pack reads as not owned at the next opening.
  Click(list, "Button_Back");
  EXPECT_TRUE(Shown(profile, "SelfInfoPlane"));
  EXPECT_FALSE(list->gameObject()->activeSelf());
  // The stock changes while the list is closed, so ownership has to be worked out anew at each
  // opening, although the four cells themselves are reused.
  archive.SetGrenadeNum(0);
  Click(profile, "Button_Weapons");
  EXPECT_FALSE(list->Cells()[2]->IsOwned());
  EXPECT_EQ(list->Cells().size(), 4u) << "cells are kept";
}

TEST_F(SelfProfileTest, TheSignInAndSignOutButtonsFollowTheServices) {
  ASSERT_NE(OpenProfile(), nullptr);
  EXPECT_TRUE(Shown(profile, "btn_signin"));
  EXPECT_FALSE(Shown(profile, "btn_signout"));
  // Both presses come before a frame has run, so the second one meets a sign-in that is still
  // under way and the platform must see one request.
  Click(profile, "btn_signin");
  Click(profile, "btn_signin");  // a sign-in already running is not asked again
  EXPECT_EQ(platform.Count("signIn"), 1);
  // The answer arrives over the next frames. Only then do the two buttons swap and does the cloud
  // load open the save.
  Frames(2);
  EXPECT_TRUE(services->Authenticated());
  EXPECT_GE(platform.Count("open:Autosaved"), 1) << "the cloud load follows the sign-in";
  EXPECT_FALSE(Shown(profile, "btn_signin"));
  EXPECT_TRUE(Shown(profile, "btn_signout"));
  // Signing out has to bring the first button back, so the pair follows the service in both
  // directions.
  Click(profile, "btn_signout");
  Frames(1);
  EXPECT_EQ(platform.Count("signOut"), 1);
  EXPECT_TRUE(Shown(profile, "btn_signin"));
  EXPECT_FALSE(Shown(profile, "btn_signout"));
}

}  // namespace
}  // namespace game
