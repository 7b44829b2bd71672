#pragma once
// The promotion document: how often the recommended-game panel shows, whether it shows at start,
// and the promoted games. One day it may come from a server, so everything in it is checked
// before it is used: a document that fails any check is refused whole and changes nothing.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct PromotionEntry {
  std::string gameName;
  std::string packageId;    // reverse-DNS, safe to put into an address
  std::string textureName;  // a plain file name ending in ".png" or ".jpg"
  int weight = 0;           // 0 (also for a negative weight in the document): never chosen
};

struct PromotionDocument {
  int showInterval = 1;
  int isStartRecommented = 0;
  std::vector<PromotionEntry> adContent;
};

inline constexpr std::size_t kMaxPromotionDocumentBytes = 256 * 1024;
inline constexpr int kMaxDisplayWeight = 1000;

// The document, or nothing with the reason in *why: larger than 256 KB, not JSON, a key missing
// or of the wrong type, an integer out of range, a package id that is not reverse-DNS, a picture
// name that could leave its folder, a weight above kMaxDisplayWeight.
std::optional<PromotionDocument> ParsePromotionDocument(std::string_view text, std::string* why);

// A file name that stays in its folder: no '/', '\\', "..", NUL or other control character, not
// hidden, at most 128 bytes, and ending in ".png" or ".jpg" after a name of its own.
bool IsSafePictureFileName(std::string_view name);

}  // namespace game
