#pragma once
// The cloud saved game's text: the player's progress as one JSON object, written in a fixed
// layout and read back with every member checked before any of it is used.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct CloudRecord {
  int version = 1;
  std::string weapon;  // the ownership record, one digit per catalogue item
  int money = 0;
  std::string mapLevels;    // "3,1,1,..." one level per map
  std::string mapUnlocked;  // "1,1,..." one flag per map
  int headshots = 0;
  int kills = 0;
  int headIndex = -1;
  std::string name;
  int grenades = 0;
  int health = 0;
};

// Limits of what a record read from the cloud may hold. A record the game writes is well under
// a kilobyte; anything past these did not come from a healthy copy of it.
constexpr std::size_t kCloudRecordMaxBytes = 64 * 1024;
constexpr std::size_t kCloudNameMaxBytes = 256;
constexpr std::size_t kCloudListMaxBytes = 1024;  // the ownership record and both map lists

// The record text: members in a fixed order, one blank after the commas before "Weapon",
// "PlayerMapLevel" and "MapIsUnlocked" and nowhere else. Strings get the standard JSON escapes;
// bytes that are not UTF-8 become U+FFFD and the name is cut to kCloudNameMaxBytes (between two
// characters), so the text always reads back.
std::string WriteCloudRecord(const CloudRecord& record);

// What a downloaded text holds. `version` is there when the text is an object whose
// "SavedDataVersion" is a 32-bit integer; `record` only when every known member is present with
// its type and in range. Members this game does not know are ignored. `error` says what was
// wrong when either is missing.
struct CloudRecordRead {
  std::optional<int> version;
  std::optional<CloudRecord> record;
  std::string error;
};
CloudRecordRead ReadCloudRecord(std::string_view text);

// The text as a JSON string, quotes included.
std::string JsonQuoted(std::string_view text);

}  // namespace game
