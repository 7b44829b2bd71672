/*
 * Renders short building blocks into new buffers from sines, filtered noise or both. `MetalClick`
 * lays noise over `Modal`, while the others run their own loops. Noise comes from the caller's
 * seed, so the same call repeats exactly.
 */
#include "tools/synth/Pieces.h"

#include <cmath>

#include "tools/synth/Biquad.h"
#include "tools/synth/Rng.h"

namespace tools::synth {

Buffer Modal(const std::vector<Partial>& partials, double seconds) {
  Buffer out(Frames(seconds), 0.0f);
  for (const Partial& p : partials) {
    double phase = 0;
    const double step = p.hz / kRate;
    for (std::size_t i = 0; i < out.size(); ++i) {
      out[i] += Sine(phase) * p.level * AttackDecay(TimeOf(i), 0.0005, p.decay);
      phase += step;
    }
  }
  return out;
}

Buffer MetalClick(double hz, double decay, std::uint64_t seed) {
  // Inharmonic ratios read as a small metal piece rather than a note.
  Buffer out = Modal({{hz, 0.6f, decay},
                      {hz * 1.47, 0.45f, decay * 0.8},
                      {hz * 2.09, 0.3f, decay * 0.6},
                      {hz * 2.83, 0.2f, decay * 0.45}},
                     decay * 6 + 0.01);
  Rng rng(seed);
  Biquad hp;
  hp.Highpass(2500);
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] += hp.Process(rng.Bipolar()) * Decay(TimeOf(i), 0.0015) * 0.9f;
  }
  return out;
}

Buffer Thud(double hz, double decay, std::uint64_t seed) {
  Buffer out(Frames(decay * 6 + 0.01));
  Rng rng(seed);
  Biquad lp;
  lp.Lowpass(hz * 3, 0.7);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    const float env = AttackDecay(t, 0.002, decay);
    out[i] = (lp.Process(rng.Bipolar()) * 1.5f + Sine(phase) * 0.8f) * env;
    // The pitch starts at 1.5 times `hz` and settles with a 10 ms time constant: a 140 Hz thud
    // begins at 210 Hz.
    phase += hz * (1.0 + 0.5 * std::exp(-t / 0.01)) / kRate;
  }
  return out;
}

Buffer NoiseSweep(double seconds, double fromHz, double toHz, double q, std::uint64_t seed) {
  Buffer out(Frames(seconds));
  Rng rng(seed);
  Biquad band;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double x = TimeOf(i) / seconds;
    // Equal ratios in equal times: 1100 to 700 Hz passes 877 Hz halfway. Refreshing every 16
    // samples saves work, and sample 0 sets the filter before its first use.
    if (i % 16 == 0) band.Bandpass(fromHz * std::pow(toHz / fromHz, x), q);
    out[i] = band.Process(rng.Bipolar()) * static_cast<float>(std::sin(kPi * x));
  }
  return out;
}

Buffer Beep(double hz, double seconds, float squareness) {
  Buffer out(Frames(seconds));
  Biquad soften;
  soften.Lowpass(hz * 4, 0.7);
  double phase = 0;
  const double step = hz / kRate;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    const float tone =
        Sine(phase) * (1 - squareness) + soften.Process(Square(phase, step)) * squareness;
    // Edges of 4 ms and 10 ms bring the tone in and out without a click.
    out[i] = tone * Ramp(t, 0, 0.004) * (1.0f - Ramp(t, seconds - 0.01, seconds));
    phase += step;
  }
  return out;
}

}  // namespace tools::synth
