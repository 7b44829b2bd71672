// The shop's weapon files: the catalogue and the descriptions. Whatever the text, the reader
// either refuses it or gives entries within the ranges the shop relies on.
#include <cmath>
#include <cstdint>
#include <set>
#include <string_view>

#include "game/data/WeaponCatalogue.h"
#include "game/data/WeaponMessage.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using fuzzsupport::Check;

// Reads one input as text and hands it to two parsers in turn. Catalogue entries are checked one
// at a time as the parser returns them, so a text that yields no entries passes without a check.
// Descriptions have no expected value: they are only read, so what can fail there is the reading
// itself. libFuzzer calls the initializer once before the first input.
bool Usable(float value) { return std::isfinite(value) && value >= 0.0f; }

void CheckCatalogue(std::string_view text) {
  std::set<int> ids;
  for (const game::WeaponItem& item : game::ParseWeaponCatalogue(text)) {
    // The insert reports false for an id already in the set, so ids 4 and 4 fail on the second
    // entry. The set lives for one text, so separate inputs may share ids.
    Check(ids.insert(item.id).second && item.id >= 0, "ids are unique and not negative");
    Check(!item.displayName.empty(), "every entry has a name");
    Check(item.price >= 0 && item.bulletNum >= 0 && item.grenadeBeSoldNum_Money >= 0 &&
              item.stability >= 0 && item.power >= 0,
          "counts are not negative");
    const game::WeaponStats& s = item.stats;
    Check(s.magazine >= 1 && s.reserve >= 0, "a magazine holds at least one round");
    // NaN would already fail the comparison with zero; the finite test is what stops positive
    // infinity.
    Check(Usable(s.damage) && Usable(s.fireRate) && Usable(s.range) && Usable(s.spread),
          "stats are finite and not negative");
  }
}

void CheckDescriptions(std::string_view text) {
  constexpr game::GameLanguage kLanguages[] = {game::GameLanguage::English,
                                               game::GameLanguage::ChineseSimplified,
                                               game::GameLanguage::ChineseTraditional,
                                               game::GameLanguage::Japanese,
                                               game::GameLanguage::Portuguese,
                                               static_cast<game::GameLanguage>(0)};
  game::ParseWeaponMessages(text, [&](const game::WeaponMessage& m) {
    // Taking the size uses the returned text as well as looking it up, for the cast value 0 too.
    for (auto language : kLanguages) (void)m.Description(language).size();
  });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckCatalogue(text);
  CheckDescriptions(text);
  return 0;
}
