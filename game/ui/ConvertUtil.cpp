/*
 * Turns optional text or a std::any into an int or bool without throwing on bad input. The public
 * overloads first settle whether a value is there at all, then hand text to ParseInt or ParseBool
 * and floating values to FromFloating. The default stands in for a missing value only, not for an
 * unreadable one.
 */
#include "game/ui/ConvertUtil.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace game {
namespace {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kBlanks);
  // For " -7 " first is 1 and last is 2, so two characters from index 1 remain: "-7".
  return text.substr(first, last - first + 1);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

int FromFloating(double value) {
  // Casting a double outside the int range is undefined behaviour, so it is caught here. The
  // bounds are one past each end because the cast truncates: 2147483647.9 still gives 2147483647,
  // while 2147483648.0 gives 0.
  if (!std::isfinite(value) || value <= std::numeric_limits<int>::min() - 1.0 ||
      value >= std::numeric_limits<int>::max() + 1.0) {
    return 0;
  }
  return static_cast<int>(value);
}

}  // namespace

int ConvertUtil::ParseInt(std::string_view text) {
  text = Trim(text);
  // from_chars takes no '+'.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  int result = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
  // Parsing must reach the end of the text: "12abc" and "3.5" stop early and give 0. Empty text is
  // reported as an error.
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  return result;
}

bool ConvertUtil::ParseBool(std::string_view text) {
  text = Trim(text);
  return EqualsIgnoreCase(text, "true") || text == "1";
}

int ConvertUtil::ToInt32(const std::optional<std::string>& value, int defaultValue) {
  // With default 5, a missing value gives 5 but "x" gives 0.
  return value ? ParseInt(*value) : defaultValue;
}

bool ConvertUtil::ToBool(const std::optional<std::string>& value, bool defaultValue) {
  return value ? ParseBool(*value) : defaultValue;
}

int ConvertUtil::ToInt32(const std::any& value, int defaultValue) {
  if (!value.has_value()) return defaultValue;
  // any_cast matches the exact held type and converts nothing, so each supported type needs its
  // own line; the pointer form returns null on a mismatch where the value form would throw.
  if (const auto* v = std::any_cast<int>(&value)) return *v;
  if (const auto* v = std::any_cast<bool>(&value)) return *v ? 1 : 0;
  if (const auto* v = std::any_cast<std::int64_t>(&value)) {
    return (*v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max())
               ? 0
               : static_cast<int>(*v);
  }
  if (const auto* v = std::any_cast<float>(&value)) return FromFloating(*v);
  if (const auto* v = std::any_cast<double>(&value)) return FromFloating(*v);
  if (const auto* v = std::any_cast<std::string>(&value)) return ParseInt(*v);
  if (const auto* v = std::any_cast<std::string_view>(&value)) return ParseInt(*v);
  // The any may hold a null pointer, which counts as unreadable, not as missing.
  if (const auto* v = std::any_cast<const char*>(&value)) return *v ? ParseInt(*v) : 0;
  return 0;
}

bool ConvertUtil::ToBool(const std::any& value, bool defaultValue) {
  if (!value.has_value()) return defaultValue;
  if (const auto* v = std::any_cast<bool>(&value)) return *v;
  if (const auto* v = std::any_cast<int>(&value)) return *v == 1;
  if (const auto* v = std::any_cast<std::string>(&value)) return ParseBool(*v);
  if (const auto* v = std::any_cast<std::string_view>(&value)) return ParseBool(*v);
  if (const auto* v = std::any_cast<const char*>(&value)) return *v && ParseBool(*v);
  // 64-bit integers, floats and doubles have no branch above, so even 1.0 ends here as false.
  return false;
}

}  // namespace game
