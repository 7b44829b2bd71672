/*
 * Escapes text byte by byte into one new string.
 */
#include "engine/app/UrlEscape.h"

namespace engine {

std::string EscapeURL(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Room for the worst case, three characters per byte.
  out.reserve(text.size() * 3);
  for (char ch : text) {
    // Unsigned, so bytes above 127 give valid table indexes: 0xC3 becomes %C3.
    const auto c = static_cast<unsigned char>(ch);
    const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_' || c == '.' || c == '*';
    if (kept) {
      out += ch;
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

}  // namespace engine
