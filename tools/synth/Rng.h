#pragma once
// A small seeded noise source. Written out here rather than taken from <random> so every build
// gives the same numbers and the generated sounds stay byte-identical.
#include <cstdint>

namespace tools::synth {

class Rng {
 public:
  explicit Rng(std::uint64_t seed) : _state(seed) {}

  std::uint64_t Next() {
    // splitmix64
    std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // [0, 1)
  float Uniform() { return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f); }
  // [-1, 1)
  float Bipolar() { return Uniform() * 2.0f - 1.0f; }

 private:
  std::uint64_t _state;
};

}  // namespace tools::synth
