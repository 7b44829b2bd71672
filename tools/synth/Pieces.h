#pragma once
// Small pieces the effects are assembled from.
#include <cstdint>
#include <vector>

#include "tools/synth/Dsp.h"

namespace tools::synth {

struct Partial {
  double hz;
  float level;
  double decay;
};

// A struck object: metal, glass or wood depending on the partials.
Buffer Modal(const std::vector<Partial>& partials, double seconds);
// A hard mechanical click: latch, trigger, magazine catch.
Buffer MetalClick(double hz, double decay, std::uint64_t seed);
// A dull low knock.
Buffer Thud(double hz, double decay, std::uint64_t seed);
// Band of noise sliding from one pitch to another and swelling in and out: slides, whooshes.
Buffer NoiseSweep(double seconds, double fromHz, double toHz, double q, std::uint64_t seed);
// Electronic tone with soft edges; squareness 0 (sine) .. 1 (buzzy).
Buffer Beep(double hz, double seconds, float squareness);

}  // namespace tools::synth
