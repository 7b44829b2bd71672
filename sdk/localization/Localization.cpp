/*
 * Holds one process-wide language name, "English" until the setter replaces it; the getter returns
 * a reference to that same string.
 */
#include "sdk/localization/Localization.h"

namespace sdk::Localization {
namespace {
std::string& Current() {
  static std::string lang = "English";
  return lang;
}
}  // namespace

void SetCurrentLanguage(const std::string& language) { Current() = language; }
const std::string& CurrentLanguage() { return Current(); }

}  // namespace sdk::Localization
