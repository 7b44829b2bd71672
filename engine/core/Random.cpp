/*
 * Draws every number from one shared generator, built on first use from g_seed, so the same seed
 * and the same order of calls repeat the same results.
 */
#include "engine/core/Random.h"

namespace engine::Random {
namespace {
std::uint64_t g_seed = kStartSeed;
std::mt19937_64& Gen() {
  static std::mt19937_64 gen(g_seed);
  return gen;
}
}  // namespace

void Seed(std::uint64_t seed) {
  g_seed = seed;
  Gen().seed(seed);
}

std::uint64_t CurrentSeed() { return g_seed; }

int Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // This distribution includes both ends, hence the minus one: Range(0, 3) draws 0, 1 or 2.
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(Gen());
}

float Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
  return d(Gen());
}

float Value() { return Range(0.0f, 1.0f); }

std::mt19937_64& Generator() { return Gen(); }

}  // namespace engine::Random
