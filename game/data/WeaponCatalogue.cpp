/*
 * Turns the catalogue's JSON text into a list of weapon items, all or nothing.
 * ParseWeaponCatalogue checks the document and walks the array; ReadEntry demands an id and a
 * name, then lets an EntryReader fill in the optional members, and ReadStats does the same for the
 * nested stats. Errors travel up as false and end in an empty list, while a bad optional member
 * only costs a warning. Targets already hold their defaults before reading, so skipping a write is
 * what keeps the default.
 */
#include "game/data/WeaponCatalogue.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/core/Log.h"

namespace game {
namespace {

using nlohmann::json;

// Reads optional members of one entry, warning about the ones it has to ignore.
class EntryReader {
 public:
  EntryReader(const json& object, std::string where) : _object(object), _where(std::move(where)) {}

  void Bool(const char* key, bool& target) const {
    if (const json* v = Find(key)) {
      if (v->is_boolean()) {
        target = v->get<bool>();
      } else {
        Ignore(key, "is not true/false");
      }
    }
  }

  // Whole numbers not below `min`.
  void Int(const char* key, int& target, int min = 0) const {
    if (const json* v = Find(key)) {
      if (!v->is_number_integer()) return Ignore(key, "is not a whole number");
      // Read as 64 bits so that the range test comes before narrowing: 3000000000 is refused here
      // instead of being mangled by the cast to int.
      const auto value = v->get<long long>();
      if (value < min || value > std::numeric_limits<int>::max()) {
        return Ignore(key, "is out of range");
      }
      target = static_cast<int>(value);
    }
  }

  void Float(const char* key, float& target, float min = 0.0f) const {
    if (const json* v = Find(key)) {
      if (!v->is_number()) return Ignore(key, "is not a number");
      const double value = v->get<double>();
      // NaN compares false against both limits, so it needs its own test; the upper limit keeps
      // the cast to float in range.
      if (!std::isfinite(value) || value < min || value > std::numeric_limits<float>::max()) {
        return Ignore(key, "is out of range");
      }
      target = static_cast<float>(value);
    }
  }

  void String(const char* key, std::string& target) const {
    if (const json* v = Find(key)) {
      if (v->is_string()) {
        target = v->get<std::string>();
      } else {
        Ignore(key, "is not text");
      }
    }
  }

 private:
  // Null means the member is absent, which the readers pass over without a warning. A non-null
  // result points into the JSON object and is good only while that lives.
  const json* Find(const char* key) const {
    const auto it = _object.find(key);
    return it == _object.end() ? nullptr : &*it;
  }

  void Ignore(const char* key, const char* why) const {
    engine::Log::Warning("weapon catalogue: " + _where + " \"" + key + "\" " + why +
                         ", using the default");
  }

  // Held by reference, so the JSON object must outlive the reader.
  const json& _object;
  std::string _where;
};

void ReadStats(const json& object, const std::string& where, WeaponStats& stats) {
  const EntryReader r(object, where + " stats");
  r.Float("damage", stats.damage);
  r.Float("fireRate", stats.fireRate);
  // A magazine of 0 is below the minimum of 1, so it is refused and the default of 30 stays.
  r.Int("magazine", stats.magazine, 1);
  r.Int("reserve", stats.reserve);
  r.Float("range", stats.range);
  r.Float("spread", stats.spread);
  r.Bool("scoped", stats.scoped);
}

bool ReadEntry(const json& entry, std::size_t index, WeaponItem& item) {
  const std::string where = "entry " + std::to_string(index);
  if (!entry.is_object()) {
    engine::Log::Error("weapon catalogue: " + where + " is not an object");
    return false;
  }
  const auto id = entry.find("id");
  // The tests run left to right, so the number is read only once it is known to exist and to be an
  // integer.
  if (id == entry.end() || !id->is_number_integer() || id->get<long long>() < 0 ||
      id->get<long long>() > std::numeric_limits<int>::max()) {
    engine::Log::Error("weapon catalogue: " + where + " has no usable \"id\"");
    return false;
  }
  const auto name = entry.find("displayName");
  if (name == entry.end() || !name->is_string() || name->get<std::string>().empty()) {
    engine::Log::Error("weapon catalogue: " + where + " has no \"displayName\"");
    return false;
  }
  item.id = static_cast<int>(id->get<long long>());
  item.displayName = name->get<std::string>();

  const EntryReader r(entry, where + " (" + item.displayName + ")");
  r.Bool("owned", item.owned);
  r.Bool("isCanTryWeapon", item.isCanTryWeapon);
  r.Int("price", item.price);
  r.Bool("isGun", item.isGun);
  r.Bool("isGrenade", item.isGrenade);
  r.Bool("isHealth", item.isHealth);
  r.Int("grenadeBeSoldNum_Money", item.grenadeBeSoldNum_Money);
  r.Int("bulletNum", item.bulletNum);
  r.Int("stability", item.stability);
  r.Int("power", item.power);
  r.String("whiteGunSprite", item.whiteGunSprite);
  r.String("shopGunSprite", item.shopGunSprite);
  r.String("gunKind", item.gunKind);
  // This only warns, and the text is kept. Since isGun defaults to true, an entry that leaves out
  // both members also lands here, with an empty kind.
  if (item.isGun && !IsKnownGunKind(item.gunKind)) {
    engine::Log::Warning("weapon catalogue: " + where + " has unknown gun kind \"" + item.gunKind +
                         "\"");
  }
  if (const auto stats = entry.find("stats"); stats != entry.end()) {
    if (stats->is_object()) {
      ReadStats(*stats, where, item.stats);
    } else {
      engine::Log::Warning("weapon catalogue: " + where + " \"stats\" is not an object");
    }
  }
  return true;
}

}  // namespace

std::vector<WeaponItem> ParseWeaponCatalogue(std::string_view text) {
  // With exceptions turned off, malformed text comes back as a discarded value instead of a throw.
  const json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    engine::Log::Error("weapon catalogue: the text is not a JSON object");
    return {};
  }
  const auto weapons = doc.find("weapons");
  if (weapons == doc.end() || !weapons->is_array()) {
    engine::Log::Error("weapon catalogue: no \"weapons\" array");
    return {};
  }

  std::vector<WeaponItem> items;
  items.reserve(weapons->size());
  std::set<int> ids;
  for (const auto& entry : *weapons) {
    WeaponItem item;
    // Every earlier entry was appended, so items.size() is this entry's zero-based position in the
    // array.
    if (!ReadEntry(entry, items.size(), item)) return {};
    if (!ids.insert(item.id).second) {
      engine::Log::Error("weapon catalogue: id " + std::to_string(item.id) + " is used twice");
      return {};
    }
    items.push_back(std::move(item));
  }
  return items;
}

}  // namespace game
