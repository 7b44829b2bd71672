/*
 * Checks that enum values turn into names and that names turn back into the same values. The round
 * trip covers the enums that have a parser, but it would still pass if two names were swapped on
 * both sides, so a second test pins chosen names to chosen values. A last test makes sure that
 * parsing accepts nothing but the exact spelling.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/frame/GameTypes.h"

namespace game {
namespace {

// Content files and the archive name these values: every value in range must have a name
// that parses back to it, and the first value past the end must have none.
template <class E>
void ExpectRoundTrip(int first, int last, std::optional<E> (*parse)(std::string_view)) {
  for (int v = first; v <= last; ++v) {
    const auto name = EnumName(static_cast<E>(v));
    ASSERT_FALSE(name.empty()) << v;
    EXPECT_EQ(parse(name), static_cast<E>(v)) << name;
  }
  // A value appended to an enum makes this fail until the caller's upper bound is raised.
  EXPECT_EQ(EnumName(static_cast<E>(last + 1)), "");
  EXPECT_EQ(EnumName(static_cast<E>(first - 1)), "");
}

TEST(GameTypesTest, ParseableEnumsRoundTrip) {
  // Both bounds are inclusive, so 0 to 6 checks seven values.
  ExpectRoundTrip<GameType>(0, 6, ParseGameType);
  ExpectRoundTrip<Events>(0, 19, ParseEvents);
  ExpectRoundTrip<UIType>(0, 12, ParseUIType);
}

TEST(GameTypesTest, NamesMatchValues) {
  EXPECT_EQ(EnumName(GameType::Team), "Team");
  EXPECT_EQ(EnumName(GameType::Unknown), "Unknown");
  EXPECT_EQ(EnumName(UIType::ShopPlane), "ShopPlane");
  EXPECT_EQ(EnumName(UIType::RecieveRewardPlane), "RecieveRewardPlane");
  EXPECT_EQ(EnumName(Events::DOUBLEREWARD), "DOUBLEREWARD");
  EXPECT_EQ(EnumName(GameStatu::Completed), "Completed");
  EXPECT_EQ(EnumName(GameFinishType::TimeUp), "TimeUp");
  EXPECT_EQ(EnumName(LeaderBoardType::Kill), "Kill");
  EXPECT_EQ(EnumName(GameLanguage::English), "English");  // languages count from 1
  EXPECT_EQ(EnumName(GameLanguage::Portuguese), "Portuguese");
  EXPECT_EQ(EnumName(static_cast<GameLanguage>(0)), "");
  EXPECT_EQ(EnumName(LuckyDrawType::Uncommon), "Uncommon");
  EXPECT_EQ(EnumName(SignInGiftType::Gun), "Gun");
  EXPECT_EQ(EnumName(MusicType::Music_InGame), "Music_InGame");
  EXPECT_EQ(EnumName(SoundType::Sound_GetCoin), "Sound_GetCoin");
}

TEST(GameTypesTest, ParseWantsTheExactName) {
  // Parsing neither trims, ignores case nor accepts the number in place of the name.
  for (const char* name : {"", "team", "Team ", " Team", "TEAM", "Teams", "1"}) {
    EXPECT_FALSE(ParseGameType(name).has_value()) << '"' << name << '"';
  }
  // "Shop" is only the beginning of ShopPlane, and a partial match does not count.
  EXPECT_FALSE(ParseUIType("Shop").has_value());
  EXPECT_FALSE(ParseEvents("none").has_value());
  EXPECT_EQ(ParseEvents("NONE"), Events::NONE);
}

}  // namespace
}  // namespace game
