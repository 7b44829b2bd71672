#pragma once
// The game's one random source. Seeded from the command line so runs repeat.
#include <cstdint>
#include <random>

namespace engine::Random {

// The seed before anyone seeds: a run without --seed, and every test, starts from it.
inline constexpr std::uint64_t kStartSeed = 12345;

void Seed(std::uint64_t seed);
std::uint64_t CurrentSeed();
// Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
int Range(int minInclusive, int maxExclusive);
// Float in [minInclusive, maxInclusive].
float Range(float minInclusive, float maxInclusive);
// Float in [0, 1].
float Value();
std::mt19937_64& Generator();

}  // namespace engine::Random
