/*
 * Turns JSON text into a checked PromotionDocument, or gives nothing and a reason.
 * ParsePromotionDocument checks the size, then the top-level keys, then the entries in order
 * through ReadPromotionEntry, and stops at the first failure, so the reason names the first
 * problem met. Refuse stores the reason if the caller gave a place for it and returns false, which
 * lets a check end in one statement.
 */
#include "game/promotion/PromotionDocument.h"

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/services/StorePage.h"

namespace game {
namespace {

using Json = nlohmann::json;

// An integer given as a number or as its decimal text ("3", "-1"); nothing for anything else,
// and for values outside int.
std::optional<int> PromotionInteger(const Json& value) {
  if (value.is_number_integer()) {
    // The JSON library stores parsed integers without a minus sign as unsigned, so 3 comes this
    // way and -1 goes below. Comparing before the cast refuses 2147483648 instead of letting it
    // turn negative.
    if (value.is_number_unsigned()) {
      const auto u = value.get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
      return static_cast<int>(u);
    }
    const auto v = value.get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
      return std::nullopt;
    return static_cast<int>(v);
  }
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    int out = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // from_chars stops at the first character it cannot use, so the whole text must have been
    // consumed: "3x" leaves ptr at the x and is refused. "+3" and " 3" fail at once, and a number
    // too large for int sets ec.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return out;
  }
  return std::nullopt;
}

bool Refuse(std::string* why, std::string reason) {
  if (why) *why = std::move(reason);
  return false;
}

bool ReadPromotionEntry(const Json& item, std::size_t index, PromotionEntry& out,
                        std::string* why) {
  const std::string where = "AdContent[" + std::to_string(index) + "]";
  if (!item.is_object()) return Refuse(why, where + " is not an object");
  // The reads below use operator[] on a const object, which requires the key to exist; this loop
  // establishes that, and that each value is text.
  for (const char* key : {"GameName", "GamePackageId", "GameTextureName"}) {
    auto it = item.find(key);
    if (it == item.end() || !it->is_string())
      return Refuse(why, where + " has no text \"" + std::string(key) + "\"");
  }
  out.gameName = item["GameName"].get<std::string>();
  out.packageId = item["GamePackageId"].get<std::string>();
  out.textureName = item["GameTextureName"].get<std::string>();
  if (!StorePage::IsAppId(out.packageId))
    return Refuse(why, where + " package id '" + engine::ClipForLog(out.packageId, 64) +
                           "' is not a reverse-DNS id");
  if (!IsSafePictureFileName(out.textureName))
    return Refuse(why, where + " picture name '" + engine::ClipForLog(out.textureName, 64) +
                           "' is not a plain .png or .jpg file name");
  auto weight = item.find("DisplayWeight");
  // A missing key and a value that is not an int both leave w empty and share one reason.
  const std::optional<int> w = weight == item.end() ? std::nullopt : PromotionInteger(*weight);
  if (!w) return Refuse(why, where + " has no integer \"DisplayWeight\"");
  if (*w > kMaxDisplayWeight)
    return Refuse(why, where + " weight " + std::to_string(*w) + " is above " +
                           std::to_string(kMaxDisplayWeight));
  // Only the upper limit refuses an entry: -5 is stored as 0 and 1000 is kept, but 1001 has
  // already been refused.
  out.weight = *w < 0 ? 0 : *w;
  return true;
}

}  // namespace

bool IsSafePictureFileName(std::string_view name) {
  // Five bytes is the shortest name with a character before its extension, such as "a.png".
  if (name.size() < 5 || name.size() > 128 || name.front() == '.') return false;
  for (char ch : name) {
    // Where char is signed, bytes of 0x80 and above would compare as negative and be taken for
    // control characters; the cast lets UTF-8 names through.
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7f || ch == '/' || ch == '\\' || ch == ':') return false;
  }
  if (name.find("..") != std::string_view::npos) return false;
  // The length check above keeps this substr in range. The comparison is case-sensitive, so
  // "a.PNG" is refused.
  const std::string_view ext = name.substr(name.size() - 4);
  return ext == ".png" || ext == ".jpg";
}

std::optional<PromotionDocument> ParsePromotionDocument(std::string_view text, std::string* why) {
  // Checked before parsing, so an oversized text costs no parse; 262144 bytes still pass.
  if (text.size() > kMaxPromotionDocumentBytes) {
    Refuse(why, "larger than " + std::to_string(kMaxPromotionDocumentBytes / 1024) + " KB (" +
                    std::to_string(text.size()) + " bytes)");
    return std::nullopt;
  }
  // The false argument turns exceptions off, so malformed text comes back as a discarded value.
  const Json doc = Json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Refuse(why, "not a JSON object");
    return std::nullopt;
  }
  PromotionDocument out;
  const auto interval = doc.find("ShowInterval");
  const std::optional<int> showInterval =
      interval == doc.end() ? std::nullopt : PromotionInteger(*interval);
  const auto start = doc.find("IsStartRecommented");
  const std::optional<int> startRecommented =
      start == doc.end() ? std::nullopt : PromotionInteger(*start);
  if (!showInterval) {
    Refuse(why, "no integer \"ShowInterval\"");
    return std::nullopt;
  }
  if (!startRecommented) {
    Refuse(why, "no integer \"IsStartRecommented\"");
    return std::nullopt;
  }
  out.showInterval = *showInterval;
  out.isStartRecommented = *startRecommented;
  const auto content = doc.find("AdContent");
  if (content == doc.end() || !content->is_array()) {
    Refuse(why, "no array \"AdContent\"");
    return std::nullopt;
  }
  out.adContent.reserve(content->size());
  for (std::size_t i = 0; i < content->size(); ++i) {
    PromotionEntry entry;
    // One bad entry drops the document along with the entries already read.
    if (!ReadPromotionEntry((*content)[i], i, entry, why)) return std::nullopt;
    out.adContent.push_back(std::move(entry));
  }
  return out;
}

}  // namespace game
