// Checks the shipped catalogue and description files against each other and the shop's rules.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "game/data/WeaponCatalogue.h"
#include "game/data/WeaponMessage.h"
#include "game/frame/GameTypes.h"
#include "kit/visual/GunModels.h"

namespace game {
namespace {

// Binary mode keeps the bytes as stored. A file that cannot be opened gives an empty string and no
// error, so a missing file shows up only through the checks on the parsed result.
std::string ReadContent(const std::string& relative) {
  std::ifstream in(std::string(NF_CONTENT_DIR) + "/" + relative, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Both files are parsed once for the suite and kept in static vectors that the tests only read, so
// no test depends on another having run.
class WeaponContentTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    _items = ParseWeaponCatalogue(ReadContent("Resources/Weapons/WeaponCatalogue.json"));
    // Messages arrive one at a time through the callback; the return value is kept so that the
    // description test can stop when it is false.
    _descriptionsRead =
        ParseWeaponMessages(ReadContent("Resources/WeaponDescription/WeaponDescription.json"),
                            [](const WeaponMessage& m) { _messages.push_back(m); });
  }
  static void TearDownTestSuite() {
    _items.clear();
    _messages.clear();
  }

  static inline std::vector<WeaponItem> _items;
  static inline std::vector<WeaponMessage> _messages;
  static inline bool _descriptionsRead = false;
};

// Ownership is saved by position: once shipped, entries are only ever appended.
TEST_F(WeaponContentTest, OrderIsTheSavedOne) {
  // The index is both the saved position and the expected id: Ranger AR is entry 1 and must have
  // id 1. New items go at the end, since an insertion would shift the later ones onto other items'
  // ownership marks.
  const std::vector<std::string> shipped = {
      "Warden P9",     "Ranger AR",    "Hornet SMG",       "Bulldog P50",
      "Kestrel K7",    "Breaker 12",   "Tempest SMG-2",    "Nomad AR-30",
      "Longbow L-88",  "Ironclad R-3", "Thunderclap S-10", "Anvil LMG-7",
      "Sentinel SR-2", "M79",          "Grenade Pack",     "Medical Kit Pack",
  };
  // A longer catalogue passes, so appending is allowed; a shorter one stops the test before the
  // loop can read past its end.
  ASSERT_GE(_items.size(), shipped.size());
  for (std::size_t i = 0; i < shipped.size(); ++i) {
    EXPECT_EQ(_items[i].displayName, shipped[i]) << "position " << i;
    // The id is the gun's number in the player's weapon holder (Level/Player.json).
    EXPECT_EQ(_items[i].id, static_cast<int>(i)) << shipped[i];
  }
}

TEST_F(WeaponContentTest, CatalogueFollowsTheShopRules) {
  ASSERT_FALSE(_items.empty());
  std::set<int> ids;
  std::set<std::string> names, kinds;
  int guns = 0, trials = 0, grenadePacks = 0, healthPacks = 0;
  bool packSeen = false;
  for (std::size_t i = 0; i < _items.size(); ++i) {
    const WeaponItem& item = _items[i];
    SCOPED_TRACE(item.displayName);
    // insert().second is false for a value already in the set, so a repeated id or name fails at
    // its second holder.
    EXPECT_TRUE(ids.insert(item.id).second);
    EXPECT_TRUE(names.insert(item.displayName).second);
    EXPECT_EQ(item.owned, i < 2) << "only the two starting guns are owned";
    EXPECT_EQ(item.whiteGunSprite, "WeaponSprite/White/" + item.displayName);
    EXPECT_EQ(item.shopGunSprite, "WeaponSprite/Shop/" + item.displayName);
    // At most one flag may be set. The else branch wants a grenade or health flag on whatever is
    // not a gun, so together they leave each item exactly one kind.
    EXPECT_LE(int(item.isGun) + int(item.isGrenade) + int(item.isHealth), 1);
    if (item.isGun) {
      EXPECT_FALSE(packSeen) << "guns come before the packs";
      ++guns;
      trials += item.isCanTryWeapon;
      EXPECT_TRUE(IsKnownGunKind(item.gunKind)) << item.gunKind;
      kinds.insert(item.gunKind);
      // The first two items are owned from the start, so the price range applies from index 2 on.
      if (i >= 2) {
        EXPECT_GE(item.price, 8000);
        EXPECT_LE(item.price, 90000);
      }
      EXPECT_GT(item.stats.damage, 0.0f);
      EXPECT_GT(item.stats.fireRate, 0.0f);
      EXPECT_GE(item.stats.magazine, 1);
      // This holds both ways: a Sniper without a scope fails, and so does a scoped gun of another
      // kind.
      EXPECT_EQ(item.stats.scoped, item.gunKind == "Sniper");
      EXPECT_GE(item.stability, 1);
      EXPECT_LE(item.stability, 10);
      EXPECT_GE(item.power, 1);
      EXPECT_LE(item.power, 10);
    } else {
      packSeen = true;
      EXPECT_TRUE(item.isGrenade || item.isHealth);
      EXPECT_EQ(item.gunKind, "");
      EXPECT_GE(item.price, 2000);
      EXPECT_LE(item.price, 4000);
      EXPECT_GT(item.grenadeBeSoldNum_Money, 0);
      grenadePacks += item.isGrenade;
      healthPacks += item.isHealth;
    }
  }
  // The loop's checks let the test go on, so the size is asserted again for the two fixed indexes
  // below.
  ASSERT_GE(_items.size(), 2u);
  EXPECT_EQ(_items[0].gunKind, "Pistol");
  EXPECT_EQ(_items[1].gunKind, "AssaultRifle");
  EXPECT_GE(guns, 12);
  EXPECT_GE(trials, 3);
  EXPECT_EQ(grenadePacks, 1);
  EXPECT_EQ(healthPacks, 1);
  for (const char* kind :
       {"Pistol", "SMG", "AssaultRifle", "Shotgun", "Sniper", "MachineGun", "GrenadeLauncher"}) {
    EXPECT_TRUE(kinds.count(kind)) << kind;
  }
  EXPECT_TRUE(names.count("M79"));
}

TEST_F(WeaponContentTest, EveryItemHasOneDescriptionInEveryLanguage) {
  ASSERT_TRUE(_descriptionsRead);
  std::map<std::string, int> seen;
  for (const auto& m : _messages) ++seen[m.weaponName];
  // Equal totals, with one message per item name below, leave no room for a description that
  // belongs to no item, as long as item names are unique.
  EXPECT_EQ(_messages.size(), _items.size());
  for (const auto& item : _items) {
    // A name without a description is inserted by operator[] with count 0 and fails here.
    EXPECT_EQ(seen[item.displayName], 1) << item.displayName;
  }
  for (const auto& m : _messages) {
    SCOPED_TRACE(m.weaponName);
    for (const auto language :
         {GameLanguage::English, GameLanguage::ChineseSimplified, GameLanguage::ChineseTraditional,
          GameLanguage::Japanese, GameLanguage::Portuguese}) {
      EXPECT_FALSE(m.Description(language).empty()) << EnumName(language);
    }
    // The Chinese texts are not plain ASCII stand-ins, and the two scripts differ.
    EXPECT_NE(m.chinese_Des, m.english_Des);
    EXPECT_NE(m.chinese_Des, m.chinese_Des_Tra);
  }
}

// The holder draws a gun by its catalogue id: slot `id` of the player's holder must be it.
TEST_F(WeaponContentTest, EveryGunsIdIsItsSlotInThePlayersHolder) {
  // With exceptions turned off, bad JSON gives a discarded value, which the next line turns into a
  // normal test failure.
  const auto player =
      nlohmann::json::parse(ReadContent("Resources/Level/Player.json"), nullptr, false);
  ASSERT_FALSE(player.is_discarded());
  std::vector<std::string> slots;
  // Depth-first search with an explicit stack. It holds pointers into player, which must stay
  // alive and unchanged, and it ends at the first holder that yields slots.
  std::vector<const nlohmann::json*> stack{&player};
  while (!stack.empty() && slots.empty()) {
    const auto* node = stack.back();
    stack.pop_back();
    // value() throws on anything but an object, so other nodes are skipped first.
    if (!node->is_object()) continue;
    // A malformed weaponOrder entry still pushes a string, so the slots after it keep their index.
    for (const auto& c : node->value("components", nlohmann::json::array()))
      if (c.is_object() && c.value("type", "") == "WeaponHolder")
        for (const auto& slot : c.value("weaponOrder", nlohmann::json::array()))
          slots.push_back(slot.is_object() ? slot.value("obj", "") : "");
    // at() returns a reference into the document, so the stored child pointers stay valid; value()
    // would return a copy that dies with the loop.
    if (node->contains("children"))
      for (const auto& child : node->at("children")) stack.push_back(&child);
  }
  ASSERT_FALSE(slots.empty());
  for (const auto& item : _items) {
    if (!item.isGun) continue;
    SCOPED_TRACE(item.displayName);
    ASSERT_GE(item.id, 0);
    // The range is asserted before the id is used as an index. M79 has id 13, so slot 13 must read
    // MainCamera/Weapons/M79.
    ASSERT_LT(static_cast<std::size_t>(item.id), slots.size());
    EXPECT_EQ(slots[static_cast<std::size_t>(item.id)], "MainCamera/Weapons/" + item.displayName);
  }
}

// The hand, the pickups and the shop draw a gun by its id or its name: both give one look.
TEST_F(WeaponContentTest, EveryItemsIdAndNameGiveTheSameModel) {
  for (const auto& item : _items) {
    SCOPED_TRACE(item.displayName);
    // The name must belong to a known family before the two mesh names are compared; the first
    // unknown name ends the test.
    ASSERT_TRUE(kit::GunModels::FamilyByName(item.displayName).has_value());
    EXPECT_EQ(kit::GunModels::MeshNameFor(item.id), kit::GunModels::MeshNameFor(item.displayName));
  }
}

}  // namespace
}  // namespace game
