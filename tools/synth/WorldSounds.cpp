// Footsteps, explosives and the bomb's electronics.
#include <algorithm>
#include <array>
#include <cmath>

#include "tools/synth/Biquad.h"
#include "tools/synth/Effects.h"
#include "tools/synth/Pieces.h"
#include "tools/synth/Reverb.h"
#include "tools/synth/Rng.h"

namespace tools::synth {

Buffer Footstep(int variant) {
  // Each step differs a little in weight and grit so a walk does not sound like a loop.
  struct Step {
    double pitch;
    float scuff;
  };
  constexpr std::array<Step, 4> kSteps = {{{1.0, 0.5f}, {0.9, 0.65f}, {1.1, 0.4f}, {0.95, 0.55f}}};
  // Out-of-range variants are clamped, not rejected: 0 or below plays the first step, and 9 plays
  // the fourth (index 3), so the table lookup stays in bounds.
  const int index = std::clamp(variant, 1, 4) - 1;
  const Step& step = kSteps[index];
  // Seeds run 500, 513, 526, 539; the noise loop below takes seed + 1, so it does not share the
  // thud's seed.
  const std::uint64_t seed = 500 + static_cast<std::uint64_t>(index) * 13;

  Buffer out(Frames(0.28), 0.0f);
  MixInto(out, Thud(140 * step.pitch, 0.03, seed), 0, 0.8f);
  Rng rng(seed + 1);
  Biquad scuff, grit;
  scuff.Bandpass(950 * step.pitch, 1.0);
  grit.Bandpass(2600 * step.pitch, 2.0);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    const float n = rng.Bipolar();
    // The second draw happens only when a grain fires, so changing the 0.05 density also shifts
    // the random sequence for every later sample, scuff noise included.
    const float crunch = rng.Uniform() < 0.05f * Decay(t - 0.01, 0.04) ? rng.Bipolar() * 5 : 0;
    out[i] += scuff.Process(n) * AttackDecay(t - 0.008, 0.004, 0.03) * step.scuff * 1.5f +
              grit.Process(crunch) * 0.25f;
  }
  out.resize(Frames(0.28));
  return out;
}

// Only variant 2 selects the longer, deeper blast; any other value gives the first one.
Buffer Explosion(int variant) {
  const bool second = variant == 2;
  const double length = second ? 3.6 : 3.0;
  Buffer out(Frames(length));
  Rng rng(second ? 620 : 610);
  Biquad blast, rumble, debris;
  rumble.Lowpass(second ? 220 : 280, 0.7);
  debris.Bandpass(2600, 1.5);
  double phase = 0;
  float brown = 0;
  const double subFrom = second ? 65 : 80, subTo = second ? 34 : 40;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    const float n = rng.Bipolar();
    // The cutoff falls from 6260 Hz towards 260 Hz and is refreshed every 16 samples to save work.
    // Sample 0 passes the test, so the filter is set before its first use.
    if (i % 16 == 0) blast.Lowpass(260 + 6000 * std::exp(-t / 0.3), 0.8);
    const float wave = blast.Process(n) * AttackDecay(t, 0.002, second ? 1.0 : 0.8) * 2.2f;
    // A leaky running sum turns white noise into low rumble; the 0.995 leak keeps it from
    // drifting, limiting it to 0.05 / 0.005 = 10 times the input peak.
    brown = 0.995f * brown + 0.05f * n;
    const float roll =
        rumble.Process(brown) * Ramp(t, 0, 0.08) * Decay(t, second ? 1.8 : 1.3) * 3.0f;
    const double hz = subTo + (subFrom - subTo) * std::exp(-t / 0.2);
    const float sub = Sine(phase) * AttackDecay(t, 0.003, 0.5) * 0.7f;
    // Adding up phase step by step keeps the sine continuous while its pitch drops.
    phase += hz / kRate;
    // Debris pattering down, thinning out.
    const float chance = (second ? 0.012f : 0.008f) * Ramp(t, 0.05, 0.15) * Decay(t, 0.6);
    const float hit = rng.Uniform() < chance ? rng.Bipolar() * 6 : 0;
    out[i] = wave + roll + sub + debris.Process(hit);
  }
  Saturate(out, 2.2f);
  ApplyReverb(out, 0.8f, 0.5f, 0.3f);
  // Fading comes after the reverb so that the tail is faded too.
  FadeOut(out, 0.5);
  return out;
}

Buffer GrenadePin() {
  Buffer out(Frames(0.6), 0.0f);
  MixInto(out, NoiseSweep(0.08, 3000, 5500, 3, 701), 0, 0.35f);  // the pin scraping out
  MixInto(out,
          Modal({{2950, 0.5f, 0.18}, {4130, 0.35f, 0.12}, {6320, 0.25f, 0.08}, {7940, 0.15f, 0.05}},
                0.45),
          Frames(0.09), 1.0f);                                   // the ring springing free
  MixInto(out, MetalClick(2200, 0.01, 702), Frames(0.3), 0.5f);  // the lever flicking off
  out.resize(Frames(0.6));
  return out;
}

Buffer BombBeep() {
  Buffer out = Beep(1950, 0.12, 0.35f);
  out.resize(Frames(0.2), 0.0f);
  return out;
}

Buffer KeypadClick() {
  Buffer out(Frames(0.14), 0.0f);
  Rng rng(801);
  Biquad plastic;
  plastic.Bandpass(3000, 2);
  // Noise fills just the first 10 ms; the rest of the buffer stays silent until the mixes below.
  for (std::size_t i = 0; i < Frames(0.01); ++i) {
    out[i] = plastic.Process(rng.Bipolar()) * Decay(TimeOf(i), 0.002) * 2.0f;
  }
  MixInto(out, Modal({{1200, 0.3f, 0.008}}, 0.05), 0, 1.0f);
  MixInto(out, Beep(1400, 0.06, 0.2f), Frames(0.012), 0.4f);
  out.resize(Frames(0.14));
  return out;
}

Buffer BombDefused() {
  Buffer out(Frames(1.5), 0.0f);
  // Three quick confirmation beeps climbing, a held tone, then the device powering down.
  constexpr double kBeeps[] = {1319, 1568, 2093};
  // Starts fall at 0, 0.12 and 0.24 s, leaving 40 ms between the 80 ms beeps.
  for (int i = 0; i < 3; ++i) MixInto(out, Beep(kBeeps[i], 0.08, 0.3f), Frames(0.12 * i), 0.6f);
  MixInto(out, Beep(1047, 0.3, 0.25f), Frames(0.42), 0.6f);
  Buffer down(Frames(0.7));
  double phase = 0;
  for (std::size_t i = 0; i < down.size(); ++i) {
    const double x = TimeOf(i) / 0.7;
    // Pitch glides exponentially from 900 Hz to 90 Hz, passing about 285 Hz halfway.
    phase += (900.0 * std::pow(0.1, x)) / kRate;
    down[i] = Triangle(phase) * static_cast<float>(1.0 - x) * 0.7f;
  }
  // Starting at 0.78 s, the 0.7 s glide ends at 1.48 s, just inside the 1.5 s buffer.
  MixInto(out, down, Frames(0.78), 0.6f);
  out.resize(Frames(1.5));
  ApplyReverb(out, 0.3f, 0.5f, 0.15f);
  return out;
}

}  // namespace tools::synth
