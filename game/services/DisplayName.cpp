/*
 * Fits a player's name to the plate by counting UTF-8 code points, then padding or cutting.
 */
#include "game/services/DisplayName.h"

#include <cstddef>

namespace game {
namespace {

// Bytes of the form 10xxxxxx continue a code point; other bytes start one.
bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte offset just past the first `count` code points (a stray byte counts as one).
std::size_t DisplayNamePrefixBytes(std::string_view text, std::size_t count) {
  std::size_t pos = 0;
  for (std::size_t seen = 0; pos < text.size() && seen < count; ++seen) {
    ++pos;
    while (pos < text.size() && IsUtf8Continuation(text[pos])) ++pos;
  }
  return pos;
}

std::size_t DisplayNameChars(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t pos = 0; pos < text.size(); ++n) {
    ++pos;
    while (pos < text.size() && IsUtf8Continuation(text[pos])) ++pos;
  }
  return n;
}

}  // namespace

std::string FitDisplayName(std::string_view name) {
  if (name.empty()) return "Player";
  const std::size_t chars = DisplayNameChars(name);
  // Two characters become five: "Al" turns into "Al" and three blanks.
  if (chars <= 2) return std::string(name) + "   ";
  if (chars > kDisplayNameMaxChars)
    return std::string(name.substr(0, DisplayNamePrefixBytes(name, kDisplayNameMaxChars)));
  // Names of 3 to 24 characters pass unchanged.
  return std::string(name);
}

}  // namespace game
