/*
 * Keeps one shared set of match settings and answers questions about maps by button name. Map
 * lookups rebuild or parse the "ChooseMapBtn" name, and level totals come from the player's
 * archive rather than from fields here.
 */
#include "game/frame/GameConst.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "game/data/ArchiveData.h"

namespace game {
namespace {

constexpr std::string_view kMapButtonPrefix = "ChooseMapBtn";
constexpr std::string_view kFallbackScene = "ab";
// Scene for map buttons 1..9.
constexpr std::array<std::string_view, 9> kMapScenes = {
    "ab",       "sence_01", "sence_02", "sence_03", "sence_04",
    "sence_05", "sence_06", "sence_07", "hospital",
};

}  // namespace

GameConst& GameConst::GetInstance() {
  static GameConst instance;
  return instance;
}

std::string GameConst::GetSceneName(const std::string& mapName) {
  const std::string_view name = mapName;
  // Exactly one character may follow the prefix, so "ChooseMapBtn9" gives index 8, "hospital",
  // while "ChooseMapBtn10" falls back to "ab".
  if (name.size() == kMapButtonPrefix.size() + 1 && name.starts_with(kMapButtonPrefix)) {
    const char digit = name.back();
    if (digit >= '1' && digit <= '9') return std::string(kMapScenes[digit - '1']);
  }
  return std::string(kFallbackScene);
}

bool GameConst::CheckIsLocked(int /*map*/) const { return false; }

int GameConst::DownMapIndexUnlockLevelNum(int mapIndex) const {
  long long sum = 0;
  // The map itself is left out: index 3 adds the levels of maps 1 and 2, and index 1 or below
  // gives 0.
  for (int i = 1; i < mapIndex; ++i) {
    sum +=
        ArchiveData::GetInstance().GetMapLevel(std::string(kMapButtonPrefix) + std::to_string(i));
  }
  // Stored levels are outside input; a corrupt huge one must not wrap the total.
  return static_cast<int>(
      std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void GameConst::AddWeaponMessageDeci(const WeaponMessage& message) {
  // try_emplace leaves an existing entry untouched.
  weaponMessageDeci.try_emplace(message.weaponName, message);
}

const std::map<std::string, WeaponMessage>& GameConst::WeaponMessageDeci() const {
  return weaponMessageDeci;
}

void GameConst::ResetForTests() { *this = GameConst(); }

}  // namespace game
