/*
 * Decodes by lead byte: it fixes the sequence length and the second byte's range, then each
 * continuation byte adds six bits. A bad sequence yields one replacement character and decoding
 * goes on.
 */
#include "engine/text/Utf8.h"

#include <cstdint>

namespace engine {

std::vector<char32_t> DecodeUtf8(std::string_view s) {
  std::vector<char32_t> out;
  DecodeUtf8(s, out);
  return out;
}

void DecodeUtf8(std::string_view s, std::vector<char32_t>& out) {
  out.clear();
  // Each pass consumes at least one byte and pushes one code point, so this never needs to grow.
  out.reserve(s.size());
  const std::size_t n = s.size();
  std::size_t i = 0;
  while (i < n) {
    const auto b0 = static_cast<std::uint8_t>(s[i]);
    if (b0 < 0x80) {
      out.push_back(b0);
      ++i;
      continue;
    }
    int extra = 0;
    char32_t cp = 0;
    // The allowed range of the second byte rules out overlongs, surrogates and > U+10FFFF.
    std::uint8_t lo = 0x80, hi = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
      extra = 1;
      cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
      extra = 2;
      cp = b0 & 0x0F;
      if (b0 == 0xE0) lo = 0xA0;
      if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
      extra = 3;
      cp = b0 & 0x07;
      if (b0 == 0xF0) lo = 0x90;
      if (b0 == 0xF4) hi = 0x8F;
    } else {
      out.push_back(kReplacementChar);
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    bool ok = true;
    for (int k = 0; k < extra; ++k, ++j) {
      if (j >= n) {
        ok = false;
        break;
      }
      const auto b = static_cast<std::uint8_t>(s[j]);
      const std::uint8_t kLo = k == 0 ? lo : 0x80;
      const std::uint8_t kHi = k == 0 ? hi : 0xBF;
      if (b < kLo || b > kHi) {
        ok = false;
        break;
      }
      // E2 82 AC starts at 2, becomes 0x82, then 0x20AC.
      cp = (cp << 6) | (b & 0x3F);
    }
    if (ok) {
      out.push_back(cp);
    } else {
      // The byte that broke the sequence starts the next attempt.
      out.push_back(kReplacementChar);
    }
    // For E2 82 41, j stops at 41, so the output is U+FFFD followed by "A".
    i = j;
  }
}

}  // namespace engine
