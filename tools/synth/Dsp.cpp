/*
 * Supplies the time and pitch conversions, envelopes and buffer operations that the generators are
 * built from. The envelopes are pure functions of time in seconds, evaluated sample by sample,
 * while the buffer helpers change their argument in place. Only the sine table is shared state: it
 * is filled once on first use and read-only afterwards.
 */
#include "tools/synth/Dsp.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tools::synth {

std::size_t Frames(double seconds) {
  return seconds <= 0 ? 0 : static_cast<std::size_t>(std::llround(seconds * kRate));
}

double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

const float* SineTable() {
  static const auto table = [] {
    // The extra entry repeats the start of the cycle, so Sine can read table[i + 1] even at the
    // last index.
    std::array<float, kSineTableSize + 1> t{};
    for (int i = 0; i <= kSineTableSize; ++i) {
      t[i] = static_cast<float>(std::sin(2.0 * kPi * i / kSineTableSize));
    }
    return t;
  }();
  return table.data();
}

float Decay(double t, double tau) {
  if (t < 0 || tau <= 0) return 0;
  return static_cast<float>(std::exp(-t / tau));
}

// With an attack of 0 the second test never passes, so there is no division by zero.
float AttackDecay(double t, double attack, double tau) {
  if (t < 0) return 0;
  if (t < attack) return static_cast<float>(t / attack);
  return Decay(t - attack, tau);
}

float Adsr(double t, double held, double attack, double decay, float sustain, double release) {
  if (t < 0) return 0;
  auto level = [&](double at) -> double {
    if (at < attack) return attack > 0 ? at / attack : 1.0;
    const double d = at - attack;
    if (d < decay) return 1.0 - (1.0 - sustain) * (d / decay);
    return sustain;
  };
  if (t < held) return static_cast<float>(level(t));
  const double r = t - held;
  if (r >= release) return 0;
  // The release starts from the level reached at `held`, not from sustain, so a note let go during
  // its attack does not jump. Squaring makes it fall fast first: halfway through, a quarter of the
  // level is left.
  return static_cast<float>(level(held) * (1.0 - r / release) * (1.0 - r / release));
}

// When start equals end, one of the first two tests returns before the division.
float Ramp(double t, double start, double end) {
  if (t <= start) return 0;
  if (t >= end) return 1;
  const double x = (t - start) / (end - start);
  return static_cast<float>(x * x * (3.0 - 2.0 * x));
}

float Peak(const Buffer& b) {
  float peak = 0;
  for (float s : b) peak = std::max(peak, std::fabs(s));
  return peak;
}

void Normalise(Buffer& b, float peak) {
  const float current = Peak(b);
  // Silence has no peak to scale by and is left as it is.
  if (current <= 0) return;
  const float gain = peak / current;
  for (float& s : b) s *= gain;
}

void FadeIn(Buffer& b, double seconds) {
  const std::size_t n = std::min(Frames(seconds), b.size());
  for (std::size_t i = 0; i < n; ++i) b[i] *= static_cast<float>(i) / static_cast<float>(n);
}

void FadeOut(Buffer& b, double seconds) {
  const std::size_t n = std::min(Frames(seconds), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    // Counts back from the end, so the last sample is multiplied by 0. A buffer shorter than the
    // fade is faded over its whole length.
    b[b.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
  }
}

void MixInto(Buffer& dst, const Buffer& src, std::size_t at, float gain) {
  if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
  for (std::size_t i = 0; i < src.size(); ++i) dst[at + i] += src[i] * gain;
}

void Saturate(Buffer& b, float drive) {
  // Scales so that an input of 1 still gives 1; with a drive of 2, 0.5 comes out near 0.79. The
  // drive must not be 0.
  const float norm = 1.0f / std::tanh(drive);
  for (float& s : b) s = std::tanh(s * drive) * norm;
}

// The buffer keeps its length, so repeats falling past its end are lost unless the caller has left
// room for them.
void Echo(Buffer& b, double delaySeconds, float feedback, float mix, float damping) {
  const std::size_t delay = std::max<std::size_t>(1, Frames(delaySeconds));
  std::vector<float> line(delay, 0.0f);
  std::size_t pos = 0;
  float low = 0;
  for (float& s : b) {
    const float delayed = line[pos];
    low += (delayed - low) * (1.0f - damping);
    // Stores s before the echo is mixed into it; after that, the repeat would be fed back twice.
    line[pos] = s + low * feedback;
    if (++pos == delay) pos = 0;
    s += low * mix;
  }
}

}  // namespace tools::synth
