/*
 * Feeds JSON text to ParseWeaponCatalogue and checks the returned items together with what was
 * logged. Two levels of failure are told apart: a document or entry that can't be read gives an
 * empty list and one error, while a bad optional member costs one warning and leaves the rest of
 * the catalogue in place. A LogCapture has to exist before the parse call, because it records only
 * what is written while it lives.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/data/WeaponCatalogue.h"
#include "tests/game/data/LogCapture.h"

namespace game {
namespace {

TEST(WeaponCatalogueTest, MinimalEntryTakesDefaults) {
  const auto items = ParseWeaponCatalogue(R"({"weapons":[{"id":4,"displayName":"X"}]})");
  ASSERT_EQ(items.size(), 1u);
  const WeaponItem& item = items[0];
  EXPECT_EQ(item.id, 4);
  EXPECT_EQ(item.displayName, "X");
  EXPECT_FALSE(item.owned);
  EXPECT_EQ(item.price, 100);
  EXPECT_TRUE(item.isGun);
  EXPECT_EQ(item.grenadeBeSoldNum_Money, 10);
  // Compared with a default WeaponStats instead of a number, so this follows a change of that
  // default, whereas price and grenadeBeSoldNum_Money are pinned to 100 and 10.
  EXPECT_EQ(item.stats.magazine, WeaponStats{}.magazine);
  EXPECT_FALSE(item.stats.scoped);
}

// The members fireRate and range are written as whole numbers here and must still arrive as
// floats.
TEST(WeaponCatalogueTest, ReadsEveryMember) {
  const auto items = ParseWeaponCatalogue(R"({"weapons":[{
      "id":7, "displayName":"Y", "owned":true, "isCanTryWeapon":true, "price":8000,
      "isGun":false, "isGrenade":true, "isHealth":false, "grenadeBeSoldNum_Money":3,
      "bulletNum":30, "stability":6, "power":9, "whiteGunSprite":"W/Y", "shopGunSprite":"S/Y",
      "gunKind":"", "stats":{"damage":40.5, "fireRate":2, "magazine":5, "reserve":20,
      "range":150, "spread":0.25, "scoped":true}}]})");
  ASSERT_EQ(items.size(), 1u);
  const WeaponItem& i = items[0];
  EXPECT_TRUE(i.owned && i.isCanTryWeapon && !i.isGun && i.isGrenade && !i.isHealth);
  EXPECT_EQ(i.price, 8000);
  EXPECT_EQ(i.grenadeBeSoldNum_Money, 3);
  EXPECT_EQ(i.bulletNum, 30);
  EXPECT_EQ(i.stability, 6);
  EXPECT_EQ(i.power, 9);
  EXPECT_EQ(i.whiteGunSprite, "W/Y");
  EXPECT_EQ(i.shopGunSprite, "S/Y");
  EXPECT_FLOAT_EQ(i.stats.damage, 40.5f);
  EXPECT_FLOAT_EQ(i.stats.fireRate, 2.0f);
  EXPECT_EQ(i.stats.magazine, 5);
  EXPECT_EQ(i.stats.reserve, 20);
  EXPECT_FLOAT_EQ(i.stats.range, 150.0f);
  EXPECT_FLOAT_EQ(i.stats.spread, 0.25f);
  EXPECT_TRUE(i.stats.scoped);
}

// Ownership is saved by position, so one unreadable entry rejects the whole catalogue.
TEST(WeaponCatalogueTest, UnreadableCatalogueIsEmpty) {
  // Where a good entry A comes first, the empty result shows that A is dropped too. The last case,
  // 99999999999, is above 2147483647, the largest 32-bit int.
  const char* cases[] = {
      "",
      "not json",
      "[]",
      R"({"weapons":3})",
      R"({"weapons":[{"id":1,"displayName":"A"},{"displayName":"B"}]})",
      R"({"weapons":[{"id":1,"displayName":"A"},{"id":"2","displayName":"B"}]})",
      R"({"weapons":[{"id":1,"displayName":"A"},{"id":2}]})",
      R"({"weapons":[{"id":1,"displayName":"A"},{"id":2,"displayName":""}]})",
      R"({"weapons":[{"id":1,"displayName":"A"},{"id":1,"displayName":"B"}]})",
      R"({"weapons":[{"id":1,"displayName":"A"},7]})",
      R"({"weapons":[{"id":-1,"displayName":"A"}]})",
      R"({"weapons":[{"id":99999999999,"displayName":"A"}]})",
  };
  for (const char* text : cases) {
    // A new capture for each case keeps the count at one error per document.
    testutil::LogCapture log;
    EXPECT_TRUE(ParseWeaponCatalogue(text).empty()) << text;
    EXPECT_EQ(log.Errors().size(), 1u) << text;
  }
}

// A member of the wrong type or out of range keeps the default and is reported; the entry and
// the rest of the catalogue still load.
TEST(WeaponCatalogueTest, BadOptionalMembersKeepDefaults) {
  testutil::LogCapture log;
  // In A, power 2.5 is not a whole number, reserve 1e12 does not fit an int and scoped 1 is not a
  // boolean. Pistol is a known kind and draws no warning.
  const auto items = ParseWeaponCatalogue(R"({"weapons":[
      {"id":1, "displayName":"A", "owned":"yes", "price":-5, "power":2.5, "gunKind":"Pistol",
       "stats":{"damage":"lots", "magazine":0, "reserve":1e12, "spread":-1, "scoped":1}},
      {"id":2, "displayName":"B", "stats":[], "gunKind":"Laser"}]})");
  ASSERT_EQ(items.size(), 2u);
  const WeaponItem defaults;
  EXPECT_EQ(items[0].owned, defaults.owned);
  EXPECT_EQ(items[0].price, defaults.price);
  EXPECT_EQ(items[0].power, defaults.power);
  EXPECT_EQ(items[0].stats.damage, defaults.stats.damage);
  EXPECT_EQ(items[0].stats.magazine, defaults.stats.magazine);
  EXPECT_EQ(items[0].stats.reserve, defaults.stats.reserve);
  EXPECT_EQ(items[0].stats.spread, defaults.stats.spread);
  EXPECT_EQ(items[0].stats.scoped, defaults.stats.scoped);
  EXPECT_EQ(items[1].displayName, "B");
  // An unknown kind is reported but kept as written, unlike the bad members of A, which fall back
  // to their defaults.
  EXPECT_EQ(items[1].gunKind, "Laser");
  EXPECT_TRUE(log.Errors().empty());
  EXPECT_EQ(log.Warnings().size(), 10u);  // 8 members of A, B's stats and its kind
}

}  // namespace
}  // namespace game
