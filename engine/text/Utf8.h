#pragma once
// UTF-8 decoding for text that may come from anywhere (saves, translations, players).
#include <string_view>
#include <vector>

namespace engine {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// Lossy: each maximal ill-formed subsequence (stray continuation, truncated sequence,
// overlong form, surrogate, value past U+10FFFF) becomes one U+FFFD. Never throws.
std::vector<char32_t> DecodeUtf8(std::string_view s);
// Same, appending into a caller-owned buffer (cleared first) to avoid allocations.
void DecodeUtf8(std::string_view s, std::vector<char32_t>& out);

}  // namespace engine
