/*
 * Pins down how ConvertUtil turns optional text and std::any values into int and bool. Two
 * table-driven tests feed it text, and a third feeds it std::any objects holding different types.
 * In all of them the default comes back for a missing value, while a value that is present but
 * cannot be converted gives 0 or false.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "game/ui/ConvertUtil.h"

namespace game {
namespace {

TEST(ConvertUtilTest, ToInt32FromText) {
  struct Case {
    std::optional<std::string> value;
    int expected;
  };
  const Case cases[] = {
      {std::nullopt, 77},  // missing: the default
      {"12", 12},
      {"abc", 0},
      {"", 0},
      {"   ", 0},
      {" 42\t", 42},
      {"-7", -7},
      {"+5", 5},
      {"+-5", 0},
      {"3.5", 0},
      {"12abc", 0},
      {"0x10", 0},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"2147483648", 0},
      {std::string("1\0 2", 4), 0},
  };
  // Only the nullopt row expects 77, so a bad text that fell back to the default would show up at
  // once.
  for (const auto& c : cases) {
    EXPECT_EQ(ConvertUtil::ToInt32(c.value, 77), c.expected) << c.value.value_or("<none>");
  }
}

TEST(ConvertUtilTest, ToBoolFromText) {
  struct Case {
    std::optional<std::string> value;
    bool expected;
  };
  const Case cases[] = {
      {"true", true},   {"TRUE", true},   {"True", true}, {" true ", true}, {"1", true},
      {"false", false}, {"FALSE", false}, {"0", false},   {"yes", false},   {"2", false},
      {"", false},      {"truee", false}, {"01", false},
  };
  // The default is the opposite of the expected value, so no row can pass by returning it: "yes"
  // is tried with true and must still give false. Each row needs a value, because the message
  // dereferences it.
  for (const auto& c : cases) {
    EXPECT_EQ(ConvertUtil::ToBool(c.value, !c.expected), c.expected) << *c.value;
  }
  EXPECT_TRUE(ConvertUtil::ToBool(std::optional<std::string>(), true));
  EXPECT_FALSE(ConvertUtil::ToBool(std::optional<std::string>(), false));
}

TEST(ConvertUtilTest, FromAnyValue) {
  EXPECT_EQ(ConvertUtil::ToInt32(std::any(), 9), 9);
  EXPECT_EQ(ConvertUtil::ToInt32(std::any(7), 9), 7);
  EXPECT_EQ(ConvertUtil::ToInt32(std::any(true), 9), 1);
  EXPECT_EQ(ConvertUtil::ToInt32(std::any(std::string("15")), 9), 15);
  // A literal is held as const char*, a different stored type from the std::string above.
  EXPECT_EQ(ConvertUtil::ToInt32(std::any("16"), 9), 16);
  // A null pointer inside the any still counts as a value, so the result is 0 and not the default
  // 9.
  EXPECT_EQ(ConvertUtil::ToInt32(std::any(static_cast<const char*>(nullptr)), 9), 0);
  EXPECT_EQ(ConvertUtil::ToInt32(std::any(-3.9), 9), -3);
  // 1e20 does not fit an int and gives 0; it is not held at INT_MAX.
  EXPECT_EQ(ConvertUtil::ToInt32(std::any(1e20), 9), 0);
  EXPECT_EQ(ConvertUtil::ToInt32(std::any(std::vector<int>{1}), 9), 0);

  EXPECT_TRUE(ConvertUtil::ToBool(std::any(), true));
  EXPECT_TRUE(ConvertUtil::ToBool(std::any(true), false));
  EXPECT_FALSE(ConvertUtil::ToBool(std::any(0), true));
  EXPECT_TRUE(ConvertUtil::ToBool(std::any(1), false));
  EXPECT_TRUE(ConvertUtil::ToBool(std::any(std::string("TRUE")), false));
  EXPECT_FALSE(ConvertUtil::ToBool(std::any("0"), true));
  EXPECT_FALSE(ConvertUtil::ToBool(std::any(static_cast<const char*>(nullptr)), true));
  EXPECT_FALSE(ConvertUtil::ToBool(std::any(2.0), true));
}

}  // namespace
}  // namespace game
