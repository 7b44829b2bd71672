#pragma once
// The localisation kit: which language's table the texts set in content come
// from. Start-up sets the current language from the device.
#include <string>

namespace sdk::Localization {

void SetCurrentLanguage(const std::string& language);
const std::string& CurrentLanguage();

}  // namespace sdk::Localization
