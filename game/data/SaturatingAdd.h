#pragma once
// Stored counters (coins, grenades, kits, kills, headshots, versions) are 32-bit ints in the
// archive. Sums are taken in 64 bits and stop at the ends of the range instead of wrapping, so
// a counter at its top stays there.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

constexpr int SaturatingAdd(int value, std::int64_t amount) {
  constexpr std::int64_t kMin = std::numeric_limits<int>::min();
  constexpr std::int64_t kMax = std::numeric_limits<int>::max();
  // Clamped first so the sum itself cannot leave 64 bits.
  const std::int64_t step = std::clamp(amount, kMin - kMax, kMax - kMin);
  return static_cast<int>(std::clamp(value + step, kMin, kMax));
}

}  // namespace game
