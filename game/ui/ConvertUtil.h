#pragma once
// Lenient conversions of loosely typed values (settings, UI fields, scripted parameters):
// a missing value gives the caller's default, one that does not read gives 0 / false.
#include <any>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class ConvertUtil {
 public:
  ConvertUtil() = delete;

  // Decimal text with optional sign and surrounding blanks ("12", " -7 "); anything else,
  // including fractions and numbers past the int range, reads as 0.
  static int ToInt32(const std::optional<std::string>& value, int defaultValue);
  // "true"/"false" in any case, "1"/"0", surrounding blanks allowed; anything else is false.
  static bool ToBool(const std::optional<std::string>& value, bool defaultValue);

  // An empty any is missing. Held ints, bools, strings (std::string, std::string_view,
  // const char*) convert as above; float/double truncate toward zero when in range; for ToBool
  // an int is true only when 1, as the text "1". Other types read as 0 / false.
  static int ToInt32(const std::any& value, int defaultValue);
  static bool ToBool(const std::any& value, bool defaultValue);

 private:
  static int ParseInt(std::string_view text);
  static bool ParseBool(std::string_view text);
};

}  // namespace game
