#pragma once
// A weapon's shop description in every language the game ships, and the reader of the
// description file (content/Resources/WeaponDescription/WeaponDescription.json).
#include <functional>
#include <string>
#include <string_view>

#include "game/frame/GameTypes.h"

namespace game {

struct WeaponMessage {
  std::string weaponName;  // equals the catalogue's displayName
  std::string chinese_Des;
  std::string chinese_Des_Tra;
  std::string english_Des;
  std::string japanese_Des;
  std::string portuguese_Des;

  // The text for the language; English for any language we have no text for.
  const std::string& Description(GameLanguage language) const;
};

// Reads {"weapons":[{weaponName, chinese_Des, chinese_Des_Tra, english_Des, japanese_Des,
// portuguese_Des}, ...]} and hands each record to `add` in file order. A record missing one of
// the six texts stops the reading there (records before it are kept by `add`); that and a
// malformed document log an error and return false.
bool ParseWeaponMessages(std::string_view text,
                         const std::function<void(const WeaponMessage&)>& add);

}  // namespace game
