/*
 * Picks a description by language and reads the description records from JSON. ParseWeaponMessages
 * fills one WeaponMessage at a time and passes it to the callback once all six texts are in. A
 * failure therefore never hands over a half-filled record, but the records before it have already
 * been delivered.
 */
#include "game/data/WeaponMessage.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"

namespace game {

const std::string& WeaponMessage::Description(GameLanguage language) const {
  switch (language) {
    case GameLanguage::ChineseSimplified:
      return chinese_Des;
    case GameLanguage::ChineseTraditional:
      return chinese_Des_Tra;
    case GameLanguage::Japanese:
      return japanese_Des;
    case GameLanguage::Portuguese:
      return portuguese_Des;
    default:
      return english_Des;
  }
}

bool ParseWeaponMessages(std::string_view text,
                         const std::function<void(const WeaponMessage&)>& add) {
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    engine::Log::Error("weapon descriptions: the text is not a JSON object");
    return false;
  }
  const auto weapons = doc.find("weapons");
  if (weapons == doc.end() || !weapons->is_array()) {
    engine::Log::Error("weapon descriptions: no \"weapons\" array");
    return false;
  }

  std::size_t index = 0;
  for (const auto& element : *weapons) {
    WeaponMessage message;
    // Pairs each JSON name with the field it fills. The pointers aim into this round's message, so
    // the table is rebuilt for each record.
    const std::array<std::pair<const char*, std::string*>, 6> members = {{
        {"weaponName", &message.weaponName},
        {"chinese_Des", &message.chinese_Des},
        {"chinese_Des_Tra", &message.chinese_Des_Tra},
        {"english_Des", &message.english_Des},
        {"japanese_Des", &message.japanese_Des},
        {"portuguese_Des", &message.portuguese_Des},
    }};
    for (const auto& [name, target] : members) {
      const auto member = element.is_object() ? element.find(name) : element.end();
      if (!element.is_object() || member == element.end() || !member->is_string()) {
        // Later records may depend on the same broken edit, so reading ends here.
        engine::Log::Error("weapon descriptions: record " + std::to_string(index) +
                           " has no text \"" + name + "\"; reading stopped");
        return false;
      }
      *target = member->get<std::string>();
    }
    // The message dies at the end of this round, so the callback has to copy what it wants to
    // keep. An empty callback is allowed and leaves only the checking.
    if (add) add(message);
    ++index;
  }
  return true;
}

}  // namespace game
