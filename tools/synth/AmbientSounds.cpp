// Level ambience played now and then while a mission runs, and the radio call at its start.
#include <cmath>

#include "tools/synth/Biquad.h"
#include "tools/synth/Effects.h"
#include "tools/synth/Pieces.h"
#include "tools/synth/Reverb.h"
#include "tools/synth/Rng.h"

namespace tools::synth {
namespace {

// A radio squelch: a short burst of band-limited hiss.
void Squelch(Buffer& out, double at, double length, std::uint64_t seed, float gain) {
  Rng rng(seed);
  Biquad band;
  band.Bandpass(2200, 0.9);
  const std::size_t start = Frames(at);
  // Stops at the end of the buffer instead of growing it, and adds to what is already there. The
  // hiss opens over 10 ms and closes over the last 30 ms.
  for (std::size_t i = 0; i < Frames(length) && start + i < out.size(); ++i) {
    const double t = TimeOf(i);
    out[start + i] += band.Process(rng.Bipolar()) * Ramp(t, 0, 0.01) *
                      (1.0f - Ramp(t, length - 0.03, length)) * gain;
  }
}

}  // namespace

Buffer RoundStart() {
  // Squelch, two rising chirps from the handset, squelch again.
  Buffer out(Frames(1.1), 0.0f);
  Squelch(out, 0.0, 0.12, 801, 0.6f);
  MixInto(out, Beep(1320, 0.11, 0.3f), Frames(0.18), 0.7f);
  MixInto(out, Beep(1760, 0.16, 0.3f), Frames(0.34), 0.7f);
  Squelch(out, 0.62, 0.18, 802, 0.5f);
  // Runs after everything is mixed, so squelches and chirps share one room. The last squelch ends
  // at 0.8 s, which leaves 0.3 s of buffer for the tail, and the fade then brings that to silence.
  ApplyReverb(out, 0.3f, 0.6f, 0.12f);
  FadeOut(out, 0.05);
  return out;
}

Buffer AmbientWind() {
  // Low roar with slow gusts and a whistle that comes and goes.
  const double length = 4.5;
  Buffer out(Frames(length));
  Rng rng(811);
  Biquad roar, whistle;
  float brown = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    // The product of the sines lies in -1 to 1, so gust stays within 0.1 to 1. Over these 4.5 s it
    // makes one swell until about 2.4 s, then a lull.
    const float gust = 0.55f + 0.45f * static_cast<float>(std::sin(t * 1.3) * std::sin(t * 0.55));
    // Retuning every 64 samples, about 1.5 ms, is often enough for so slow a sweep. Sample 0 is
    // included, so both filters are tuned before their first use.
    if (i % 64 == 0) {
      roar.Lowpass(380 + 420 * gust, 0.7);
      whistle.Bandpass(900 + 500 * gust, 9.0);
    }
    const float n = rng.Bipolar();
    // A leaky sum turns white noise into a low rumble; the factor below 1 keeps it from drifting
    // away.
    brown = 0.985f * brown + 0.12f * n;
    // The whistle is scaled by gust squared, so it dies away sooner than the roar: at gust 0.5 the
    // roar is at half and the whistle at a quarter.
    out[i] = roar.Process(brown) * gust * 1.4f + whistle.Process(n) * gust * gust * 0.5f;
  }
  FadeIn(out, 0.6);
  FadeOut(out, 0.8);
  return out;
}

Buffer AmbientGunfire() {
  // A firefight a few streets away: bursts dulled by distance over a rumble, long echoes.
  const double length = 4.0;
  Buffer out(Frames(length), 0.0f);
  Rng rng(821);
  struct Burst {
    double at;
    int shots;
    double gap;
  };
  // Start time, number of shots and spacing in seconds: {1.5, 6, 0.08} fires from 1.5 to 1.9 s.
  // Single shots need no gap.
  const Burst bursts[] = {{0.2, 4, 0.09}, {0.9, 1, 0}, {1.5, 6, 0.08}, {2.6, 3, 0.12}, {3.1, 1, 0}};
  for (const Burst& b : bursts)
    for (int s = 0; s < b.shots; ++s)
      MixInto(out, Thud(90 + rng.Uniform() * 40, 0.06, 830 + static_cast<std::uint64_t>(s)),
              Frames(b.at + s * b.gap), 0.9f);
  Biquad dull, bed;
  dull.Lowpass(900, 0.7);
  bed.Lowpass(160, 0.7);
  float brown = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    // Draws from the same generator as the shots' pitches, so adding or removing a shot also
    // changes the rumble's noise.
    brown = 0.99f * brown + 0.05f * rng.Bipolar();
    // Filters the shots in place, so they must all be mixed in before this loop.
    out[i] = dull.Process(out[i]) + bed.Process(brown) * 1.2f;
  }
  Echo(out, 0.23, 0.35, 0.5f, 0.5f);
  ApplyReverb(out, 0.9f, 0.6f, 0.45f);
  FadeIn(out, 0.1);
  FadeOut(out, 0.6);
  return out;
}

Buffer AmbientRadio() {
  // Garbled voices on a field radio: syllable-rate bursts through a narrow band.
  const double length = 2.8;
  Buffer out(Frames(length), 0.0f);
  Squelch(out, 0.0, 0.1, 841, 0.5f);
  Rng rng(842);
  Biquad f1, f2, hiss;
  hiss.Bandpass(3000, 0.8);
  double phase = 0;
  // The voice runs from 0.12 to 2.55 s, between the opening squelch, which ends at 0.1 s, and the
  // closing one, which starts at 2.58 s.
  for (std::size_t i = Frames(0.12); i < Frames(length - 0.25); ++i) {
    const double t = TimeOf(i);
    const double syllable = std::fmod(t * 4.3, 1.0);
    // A syllable lasts about 0.23 s: a half-sine hump over the first 70 percent, then silence.
    const float env = static_cast<float>(syllable < 0.7 ? std::sin(syllable / 0.7 * 3.14159) : 0);
    if (i % 256 == 0) {
      f1.Bandpass(500 + 400 * rng.Uniform(), 4.0);
      f2.Bandpass(1300 + 900 * rng.Uniform(), 5.0);
    }
    const double hz = 120 + 25 * std::sin(t * 2.1);
    const float buzz = Saw(phase, hz / kRate);
    // Adding up the phase step by step keeps the wave continuous while the pitch drifts between 95
    // and 145 Hz.
    phase = Wrap(phase + hz / kRate);
    // The hiss is left out of the envelope, so the channel stays open between syllables.
    out[i] += (f1.Process(buzz) + f2.Process(buzz) * 0.6f) * env * 0.9f +
              hiss.Process(rng.Bipolar()) * 0.08f;
  }
  Squelch(out, length - 0.22, 0.2, 843, 0.5f);
  Saturate(out, 1.8f);
  return out;
}

Buffer AmbientSea() {
  // Waves slapping the quay: noise swelling and draining on a slow cycle.
  const double length = 5.0;
  Buffer out(Frames(length));
  Rng rng(851);
  Biquad wash;
  float brown = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    const double cycle = std::fmod(t / 2.5, 1.0);
    // Each 2.5 s wave rises in a straight line for 0.75 s, then drains to about 0.06. The swell
    // drives both brightness and level; the 0.25 added below keeps the sea audible between waves.
    const float swell =
        static_cast<float>(cycle < 0.3 ? cycle / 0.3 : std::exp(-(cycle - 0.3) * 4));
    if (i % 64 == 0) wash.Lowpass(300 + 1800 * swell, 0.6);
    const float n = rng.Bipolar();
    brown = 0.98f * brown + 0.1f * n;
    out[i] = wash.Process(n * 0.6f + brown) * (0.25f + swell);
  }
  FadeIn(out, 0.4);
  FadeOut(out, 0.6);
  return out;
}

Buffer AmbientBirds() {
  // Jungle: an insect hum under calls that swoop up and down.
  const double length = 3.5;
  Buffer out(Frames(length), 0.0f);
  Rng rng(861);
  Biquad insects;
  insects.Bandpass(4200, 6.0);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    out[i] = insects.Process(rng.Bipolar()) * 0.35f *
             (0.7f + 0.3f * static_cast<float>(std::sin(t * 31.0)));
  }
  const double calls[] = {0.3, 0.55, 1.4, 1.62, 1.84, 2.7};
  for (double at : calls) {
    // A call glides to 1.6 or 0.6 times its starting pitch, so 2500 Hz ends at 4000 or 1500.
    const double from = 2200 + rng.Uniform() * 900, to = from * (rng.Uniform() < 0.5 ? 1.6 : 0.6);
    Buffer call(Frames(0.16), 0.0f);
    double phase = 0;
    for (std::size_t i = 0; i < call.size(); ++i) {
      const double t = TimeOf(i);
      const double hz = from + (to - from) * t / 0.16;
      call[i] = Sine(phase) * AttackDecay(t, 0.01, 0.06);
      // The phase is accumulated because hz changes: Sine(hz * t) would sweep twice as far, ending
      // at 5500 Hz for a glide from 2500 to 4000.
      phase = Wrap(phase + hz / kRate);
    }
    MixInto(out, call, Frames(at), 0.9f);
  }
  ApplyReverb(out, 0.7f, 0.5f, 0.3f);
  FadeIn(out, 0.2);
  FadeOut(out, 0.4);
  return out;
}

}  // namespace tools::synth
