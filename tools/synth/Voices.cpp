/*
 * Synthesises one note or drum hit per call and returns it as a new buffer. Most pitched voices
 * advance a phase in cycles, filter the resulting wave and shape it with an envelope; `Pluck`
 * instead circulates noise in a delay line, and `Bell` modulates one sine with others. Kick, snare
 * and taiko build on a sine whose pitch falls. No state outlives a call, so notes can be rendered
 * in any order.
 */
#include "tools/synth/Voices.h"

#include <algorithm>
#include <cmath>

#include "tools/synth/Biquad.h"
#include "tools/synth/OnePole.h"
#include "tools/synth/Rng.h"

namespace tools::synth {

Buffer Pluck(double hz, double decay, std::uint64_t seed, float brightness) {
  Buffer out(Frames(decay * 1.2 + 0.05));
  // The averaging filter delays the loop by half a sample; an allpass supplies the fraction
  // the whole-sample line cannot, so the note is in tune.
  const double period = kRate / hz;
  auto length = static_cast<std::size_t>(std::max(2.0, std::floor(period - 0.5)));
  double frac = period - 0.5 - static_cast<double>(length);
  // A fraction near zero would push the allpass coefficient towards 1, so a sample moves from the
  // line to the fraction: with a period of 100.55 the split 100 + 0.05 becomes 99 + 1.05, and `c`
  // drops from 0.90 to -0.02.
  if (frac < 0.1 && length > 2) {
    --length;
    frac += 1.0;
  }
  const float c = static_cast<float>((1.0 - frac) / (1.0 + frac));
  // Applied once per trip round the line, so after `decay` seconds it alone has brought the level
  // down by 60 dB: at 440 Hz and 1.3 s, over 572 trips.
  const float loss = static_cast<float>(std::pow(10.0, -3.0 / (hz * decay)));

  Rng rng(seed);
  OnePole tone(hz * (1.5 + 12.0 * brightness));
  std::vector<float> line(length);
  float mean = 0;
  for (float& s : line) {
    s = tone.Process(rng.Bipolar());
    mean += s;
  }
  mean /= static_cast<float>(length);
  // A constant offset would pass the averaging filter almost untouched and linger under the note.
  for (float& s : line) s -= mean;

  std::size_t pos = 0;
  float prev = 0, apIn = 0, apOut = 0;
  for (float& o : out) {
    const float x = line[pos];
    const float avg = 0.5f * (x + prev) * loss;
    prev = x;
    const float ap = c * avg + apIn - c * apOut;
    apIn = avg;
    apOut = ap;
    line[pos] = ap;
    if (++pos == length) pos = 0;
    o = x;
  }
  FadeOut(out, 0.05);
  return out;
}

Buffer Bell(double hz, double decay, float hardness) {
  Buffer out(Frames(decay * 3.0));
  // Running products stand in for exp() per sample: the same curves, far cheaper.
  const auto fall = [](double tau) { return static_cast<float>(std::exp(-1.0 / (tau * kRate))); };
  // The modulation dies sooner than the level, so the note opens bright and ends close to a plain
  // sine.
  const float ampFall = fall(decay), indexFall = fall(decay * 0.35), tineFall = fall(0.05);
  const std::size_t attack = Frames(0.002);
  float amp = 1, index = 0.4f + 1.6f * hardness, tineLevel = 0.75f * hardness;
  double carrier = 0, tine = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float mod = Sine(carrier) * index + Sine(tine) * tineLevel;
    // `mod` is in radians and `Sine` takes cycles, hence the division by 2 pi.
    const float s = Sine(carrier + mod / (2.0 * kPi));
    const float rise = i < attack ? static_cast<float>(i) / static_cast<float>(attack) : 1.0f;
    out[i] = s * amp * rise;
    if (i >= attack) amp *= ampFall;
    index *= indexFall;
    tineLevel *= tineFall;
    carrier += hz / kRate;
    tine += hz * 14.0 / kRate;
  }
  // After three decays the level is still about 5 per cent, so the end needs a fade.
  FadeOut(out, 0.05);
  return out;
}

Buffer Pad(double hz, double held, double release, double cutoff, std::uint64_t seed) {
  Buffer out(Frames(held + release));
  Rng rng(seed);
  constexpr double kDetune[] = {-0.0045, 0.0, 0.0052};
  double phase[3];
  for (double& p : phase) p = rng.Uniform();
  Biquad filter;
  filter.Lowpass(cutoff, 0.6);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    float s = 0;
    for (int v = 0; v < 3; ++v) {
      const double step = hz * (1.0 + kDetune[v]) / kRate;
      s += Saw(phase[v], step);
      phase[v] += step;
    }
    // Drifts the cutoff by 15 per cent at 0.3 Hz, so 1400 Hz moves between 1190 and 1610.
    if (i % 32 == 0) filter.Lowpass(cutoff * (1.0 + 0.15 * std::sin(2.0 * kPi * 0.3 * t)), 0.6);
    out[i] = filter.Process(s / 3.0f) * Adsr(t, held, 0.5, 0.6, 0.8f, release);
  }
  return out;
}

Buffer Bass(double hz, double held, double cutoff) {
  // The extra 0.12 s holds the 0.1 s release; a buffer of just `held` would cut it off.
  Buffer out(Frames(held + 0.12));
  Biquad filter;
  filter.Lowpass(cutoff, 0.8);
  double phase = 0;
  const double step = hz / kRate;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    const float s = Sine(phase) * 0.8f + Saw(phase, step) * 0.35f;
    out[i] = filter.Process(s) * Adsr(t, held, 0.006, 0.25, 0.65f, 0.1);
    phase += step;
  }
  return out;
}

Buffer StringStab(double hz, double held, double cutoff) {
  Buffer out(Frames(held + 0.08));
  Biquad filter;
  filter.Lowpass(cutoff, 0.9);
  // The saws sit 0.3 per cent either side of the pitch, so at 220 Hz they beat about 1.3 times a
  // second.
  double a = 0, b = 0.37;
  const double stepA = hz * 0.997 / kRate, stepB = hz * 1.003 / kRate;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    const float s = 0.5f * (Saw(a, stepA) + Saw(b, stepB));
    out[i] = filter.Process(s) * Adsr(t, held, 0.004, 0.07, 0.55f, 0.06);
    a += stepA;
    b += stepB;
  }
  return out;
}

Buffer Brass(double hz, double held, float brightness) {
  Buffer out(Frames(held + 0.25));
  Biquad filter;
  double a = 0, b = 0.21;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    // Brass brightens as the player pushes air in, then settles; vibrato comes in late.
    const double vibrato = 1.0 + 0.004 * Ramp(t, 0.25, 0.6) * std::sin(2.0 * kPi * 5.2 * t);
    const double stepA = hz * 0.998 * vibrato / kRate, stepB = hz * 1.002 * vibrato / kRate;
    if (i % 16 == 0) {
      const double swell = 2.0 + brightness * (3.0 + 5.0 * AttackDecay(t, 0.04, 0.3));
      // The cutoff follows the pitch: at brightness 0.8 it rests at 4.4 times `hz` and swells
      // above that early in the note.
      filter.Lowpass(hz * swell, 0.8);
    }
    const float s = 0.5f * (Saw(a, stepA) + Saw(b, stepB));
    out[i] = filter.Process(s) * Adsr(t, held, 0.025, 0.2, 0.75f, 0.2);
    a += stepA;
    b += stepB;
  }
  return out;
}

Buffer Lead(double hz, double held) {
  Buffer out(Frames(held + 0.5));
  Biquad filter;
  filter.Lowpass(2600, 0.7);
  double a = 0, b = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    const double vibrato = 1.0 + 0.005 * Ramp(t, 0.2, 0.8) * std::sin(2.0 * kPi * 5.5 * t);
    const double step = hz * vibrato / kRate;
    // The square runs at half the step, an octave below the saw, so it needs its own phase.
    const float s = 0.6f * Saw(a, step) + 0.4f * Square(b, step * 0.5);
    out[i] = filter.Process(s) * Adsr(t, held, 0.18, 0.3, 0.85f, 0.45);
    a += step;
    b += step * 0.5;
  }
  return out;
}

Buffer Kick(float punch) {
  Buffer out(Frames(0.5));
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    // The pitch drops fast towards 46 Hz; at punch 0.25 it starts at 138.5 Hz.
    const double hz = 46.0 + (70.0 + 90.0 * punch) * std::exp(-t / 0.035);
    const float body = Sine(phase) * AttackDecay(t, 0.001, 0.18 + 0.1 * punch);
    const float click = punch * 0.4f * Sine(phase * 7.0) * Decay(t, 0.004);
    out[i] = body + click;
    phase += hz / kRate;
  }
  return out;
}

Buffer Snare(std::uint64_t seed) {
  Buffer out(Frames(0.35));
  Rng rng(seed);
  Biquad band, air;
  band.Bandpass(1900, 0.8);
  air.Highpass(5000);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    // Both filters get the same noise sample, so the two bands form one burst; the higher one dies
    // sooner.
    const float n = rng.Bipolar();
    const float noise =
        band.Process(n) * 1.6f * Decay(t, 0.11) + air.Process(n) * 0.5f * Decay(t, 0.06);
    const float tone = Sine(phase) * Decay(t, 0.05) * 0.7f;
    out[i] = (noise + tone) * Ramp(t, 0.0, 0.001);
    phase += (185.0 + 40.0 * std::exp(-t / 0.01)) / kRate;
  }
  return out;
}

Buffer Hat(bool open, std::uint64_t seed) {
  Buffer out(Frames(open ? 0.4 : 0.1));
  Rng rng(seed);
  Biquad hp1, hp2;
  hp1.Highpass(7000);
  hp2.Highpass(7000);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    // Two highpasses in series cut the lows more steeply than one.
    out[i] = hp2.Process(hp1.Process(rng.Bipolar())) * Decay(t, open ? 0.14 : 0.025);
  }
  return out;
}

Buffer Taiko(std::uint64_t seed) {
  Buffer out(Frames(0.9));
  Rng rng(seed);
  Biquad skin;
  skin.Lowpass(900, 0.7);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    const double hz = 58.0 + 45.0 * std::exp(-t / 0.05);
    const float body = Sine(phase) * AttackDecay(t, 0.002, 0.38);
    const float slap = skin.Process(rng.Bipolar()) * Decay(t, 0.03) * 1.2f;
    out[i] = body + slap;
    phase += hz / kRate;
  }
  return out;
}

Buffer Riser(double seconds, std::uint64_t seed) {
  Buffer out(Frames(seconds));
  Rng rng(seed);
  Biquad band;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double x = TimeOf(i) / seconds;
    // The band climbs by equal ratios from 300 to 6000 Hz, passing about 1342 Hz halfway.
    if (i % 32 == 0) band.Bandpass(300.0 * std::pow(20.0, x), 2.0);
    out[i] = band.Process(rng.Bipolar()) * static_cast<float>(x * x) * 2.0f;
  }
  // The level peaks at the very end, so the fade prevents an abrupt stop.
  FadeOut(out, 0.02);
  return out;
}

}  // namespace tools::synth
