/*
 * Converts the player's progress between a CloudRecord and its JSON text. Writing appends the
 * members by hand to keep the layout fixed, and passes strings through a UTF-8 repair before the
 * JSON library escapes them. Reading goes through stages that each stop on failure: size, JSON
 * syntax, object, version, then the remaining members through one checker that remembers the first
 * problem. The version is handed out before the other members are checked, so a caller can still
 * compare versions when the rest is damaged.
 */
#include "game/data/CloudRecord.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "game/data/GamePlayData.h"

namespace game {
namespace {

bool InRange(unsigned char c, unsigned char lo, unsigned char hi) { return c >= lo && c <= hi; }

// Length of the well-formed UTF-8 sequence at `i`, 0 when the bytes there are not one.
std::size_t Utf8SequenceAt(std::string_view s, std::size_t i) {
  // Plain char may be signed, which would make bytes from 0x80 up negative and break the range
  // tests.
  const auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
  const unsigned char lead = at(0);
  if (lead < 0x80) return 1;
  std::size_t len = 0;
  unsigned char lo = 0x80;
  unsigned char hi = 0xBF;  // range of the second byte
  // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
  if (InRange(lead, 0xC2, 0xDF)) {
    len = 2;
  } else if (InRange(lead, 0xE0, 0xEF)) {
    len = 3;
    if (lead == 0xE0) lo = 0xA0;  // no overlong forms
    if (lead == 0xED) hi = 0x9F;  // no surrogates
  } else if (InRange(lead, 0xF0, 0xF4)) {
    len = 4;
    if (lead == 0xF0) lo = 0x90;
    if (lead == 0xF4) hi = 0x8F;  // nothing past U+10FFFF
  } else {
    // A lone continuation byte, 0xC0, 0xC1, or anything from 0xF5 up cannot start a character.
    return 0;
  }
  // The length test has to come first: it stops at(1) from reading past the end when the text
  // breaks off after a lead byte.
  if (i + len > s.size() || !InRange(at(1), lo, hi)) return 0;
  for (std::size_t k = 2; k < len; ++k)
    if (!InRange(at(k), 0x80, 0xBF)) return 0;
  return len;
}

// The text with every stray byte replaced by U+FFFD, cut to at most `maxBytes` bytes between
// two characters.
std::string CloudSafeText(std::string_view text, std::size_t maxBytes) {
  std::string out;
  out.reserve(std::min(text.size(), maxBytes));
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t len = Utf8SequenceAt(text, i);
    const std::string_view piece =
        len == 0 ? std::string_view("\xEF\xBF\xBD") : text.substr(i, len);
    // Tested before appending, so a character is never split: with a limit of 256 and 255 bytes
    // written, a two-byte character ends the text at 255.
    if (out.size() + piece.size() > maxBytes) break;
    out.append(piece);
    // A bad sequence skips one byte only, so a good character after it survives: 0xC3 followed by
    // 'A' becomes U+FFFD and then 'A'.
    i += len == 0 ? 1 : len;
  }
  return out;
}

// The JSON writer's standard escaping, on text made well-formed first.
void AppendEscaped(std::string& out, std::string_view text) {
  // A stray byte grows from one byte to three, so three times the size is a limit that never cuts.
  // The repair comes first because dump() throws on invalid UTF-8 by default.
  out += nlohmann::json(CloudSafeText(text, text.size() * 3)).dump();
}

// The name goes in unescaped, so it must hold no quotes, backslashes or control characters.
void AppendName(std::string& out, const char* name) {
  out.push_back('"');
  out += name;
  out += "\":";
}

void AppendNumber(std::string& out, const char* name, int value) {
  AppendName(out, name);
  out += std::to_string(value);
}

void AppendString(std::string& out, const char* name, std::string_view value) {
  AppendName(out, name);
  AppendEscaped(out, value);
}

// A JSON number that is a whole number inside 32 bits.
std::optional<int> Int32Of(const nlohmann::json& value) {
  constexpr auto kMin = static_cast<std::int64_t>(std::numeric_limits<int>::min());
  constexpr auto kMax = static_cast<std::int64_t>(std::numeric_limits<int>::max());
  // Unsigned is tested first because the library also reports unsigned values as integers, and
  // reading 18446744073709551615 as signed would give -1, which passes the range check.
  if (value.is_number_unsigned()) {
    const auto n = value.get<std::uint64_t>();
    if (n > static_cast<std::uint64_t>(kMax)) return std::nullopt;
    return static_cast<int>(n);
  }
  if (value.is_number_integer()) {
    const auto n = value.get<std::int64_t>();
    if (n < kMin || n > kMax) return std::nullopt;
    return static_cast<int>(n);
  }
  // Numbers parsed as floating point end here, even whole ones such as 3.0.
  return std::nullopt;
}

// Reads the members one by one; the first problem is kept and the rest are still looked at
// only as far as needed.
class CloudRecordChecker {
 public:
  explicit CloudRecordChecker(const nlohmann::json& doc) : _doc(doc) {}

  // A failure returns 0, which is also a valid value, so the result counts only while Error() is
  // empty.
  int Number(const char* name) {
    const auto* value = Find(name);
    if (!value) return 0;
    if (!value->is_number()) {
      Fail(std::string("member ") + name + " is not a number");
      return 0;
    }
    auto n = Int32Of(*value);
    if (!n) {
      Fail(std::string("member ") + name + " is not a whole number within 32 bits");
      return 0;
    }
    return *n;
  }

  std::string String(const char* name, std::size_t maxBytes) {
    const auto* value = Find(name);
    if (!value) return {};
    if (!value->is_string()) {
      Fail(std::string("member ") + name + " is not a string");
      return {};
    }
    const auto& text = value->get_ref<const std::string&>();
    if (text.size() > maxBytes) {
      Fail(std::string("member ") + name + " is " + std::to_string(text.size()) +
           " bytes long (at most " + std::to_string(maxBytes) + ")");
      return {};
    }
    return text;
  }

  void Fail(std::string why) {
    // Later failures are dropped, so the message names the first member that went wrong.
    if (_error.empty()) _error = std::move(why);
  }
  const std::string& Error() const { return _error; }

 private:
  const nlohmann::json* Find(const char* name) {
    auto it = _doc.find(name);
    if (it == _doc.end()) {
      Fail(std::string("member ") + name + " is missing");
      return nullptr;
    }
    return &*it;
  }

  // Held by reference: the parsed document must outlive the checker.
  const nlohmann::json& _doc;
  std::string _error;
};

// Empty text passes; the merge treats an empty ownership record as a case of its own.
bool OnlyDigits(std::string_view text) {
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

std::string JsonQuoted(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  AppendEscaped(out, text);
  return out;
}

std::string WriteCloudRecord(const CloudRecord& r) {
  std::string out;
  out.reserve(256 + r.name.size() + r.weapon.size());
  out.push_back('{');
  AppendNumber(out, GamePlayData::savedDataVersion, r.version);
  out += ", ";
  AppendString(out, GamePlayData::weapon, r.weapon);
  out.push_back(',');
  AppendNumber(out, GamePlayData::money, r.money);
  out += ", ";
  AppendString(out, GamePlayData::mapLevel, r.mapLevels);
  out += ", ";
  AppendString(out, GamePlayData::mapIsLocked, r.mapUnlocked);
  out.push_back(',');
  AppendNumber(out, GamePlayData::headshotNum, r.headshots);
  out.push_back(',');
  AppendNumber(out, GamePlayData::killNum, r.kills);
  out.push_back(',');
  AppendNumber(out, GamePlayData::headIndex, r.headIndex);
  out.push_back(',');
  // A name longer than a reader takes would make the whole copy unreadable elsewhere.
  AppendString(out, GamePlayData::disPlayName, CloudSafeText(r.name, kCloudNameMaxBytes));
  out.push_back(',');
  AppendNumber(out, GamePlayData::grenadeNum, r.grenades);
  out.push_back(',');
  AppendNumber(out, GamePlayData::healthNum, r.health);
  out.push_back('}');
  return out;
}

CloudRecordRead ReadCloudRecord(std::string_view text) {
  CloudRecordRead read;
  // Checked before parsing, so an oversized text costs no parse.
  if (text.size() > kCloudRecordMaxBytes) {
    read.error = "the text is " + std::to_string(text.size()) + " bytes long (at most " +
                 std::to_string(kCloudRecordMaxBytes) + ")";
    return read;
  }
  // With exceptions off, bad syntax yields a discarded value to test instead of a throw.
  const auto doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    read.error = "the text is not JSON";
    return read;
  }
  if (!doc.is_object()) {
    read.error = "the text is not a JSON object";
    return read;
  }

  CloudRecordChecker check(doc);
  CloudRecord r;
  r.version = check.Number(GamePlayData::savedDataVersion);
  if (!check.Error().empty()) {
    read.error = check.Error();
    return read;
  }
  // Set before the other members are read: version 7 with the money missing returns version 7, no
  // record and an error.
  read.version = r.version;

  r.weapon = check.String(GamePlayData::weapon, kCloudListMaxBytes);
  if (check.Error().empty() && !OnlyDigits(r.weapon))
    check.Fail(std::string("member ") + GamePlayData::weapon + " holds more than digits");
  r.money = check.Number(GamePlayData::money);
  r.mapLevels = check.String(GamePlayData::mapLevel, kCloudListMaxBytes);
  r.mapUnlocked = check.String(GamePlayData::mapIsLocked, kCloudListMaxBytes);
  r.headshots = check.Number(GamePlayData::headshotNum);
  r.kills = check.Number(GamePlayData::killNum);
  r.headIndex = check.Number(GamePlayData::headIndex);
  r.name = check.String(GamePlayData::disPlayName, kCloudNameMaxBytes);
  r.grenades = check.Number(GamePlayData::grenadeNum);
  r.health = check.Number(GamePlayData::healthNum);
  // One test covers all the reads above; the zeros and empty strings that stood in for bad members
  // are dropped with r.
  if (!check.Error().empty()) {
    read.error = check.Error();
    return read;
  }
  read.record = std::move(r);
  return read;
}

}  // namespace game
