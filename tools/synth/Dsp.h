#pragma once
// Building blocks shared by every generated sound: oscillators, envelopes and buffer helpers.
// Everything is mono float at kRate unless a name says otherwise.
#include <cstddef>
#include <vector>

namespace tools::synth {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
using Buffer = std::vector<float>;

std::size_t Frames(double seconds);
inline double TimeOf(std::size_t frame) { return static_cast<double>(frame) / kRate; }
double MidiToHz(double note);

// Oscillators take the phase in cycles; the band-limited ones also need the phase step per
// sample so their edges do not alias. Inline: they run for every sample of every note.
inline double Wrap(double phase) {
  double t = phase - static_cast<double>(static_cast<long long>(phase));
  return t < 0 ? t + 1.0 : t;
}

const float* SineTable();  // kSineTableSize + 1 entries, one cycle
constexpr int kSineTableSize = 4096;

inline float Sine(double phase) {
  static const float* table = SineTable();
  const double pos = Wrap(phase) * kSineTableSize;
  int i = static_cast<int>(pos);
  if (i >= kSineTableSize) i = kSineTableSize - 1;
  const float frac = static_cast<float>(pos - i);
  return table[i] + (table[i + 1] - table[i]) * frac;
}

// Smooths the jump of a band-limited edge over one sample either side.
inline double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0;
}

inline float Saw(double phase, double step) {
  const double t = Wrap(phase);
  return static_cast<float>(2.0 * t - 1.0 - PolyBlep(t, step));
}

inline float Square(double phase, double step) {
  const double t = Wrap(phase);
  double v = t < 0.5 ? 1.0 : -1.0;
  v += PolyBlep(t, step);
  v -= PolyBlep(Wrap(t + 0.5), step);
  return static_cast<float>(v);
}

inline float Triangle(double phase) {
  const double t = Wrap(phase);
  return static_cast<float>(t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t);
}

// Envelopes, all 0..1.
float Decay(double t, double tau);  // exp(-t / tau), 0 before t = 0
float AttackDecay(double t, double attack, double tau);
// Attack, decay to sustain while held for `held` seconds, then release.
float Adsr(double t, double held, double attack, double decay, float sustain, double release);
// Smooth 0->1 over [start, end].
float Ramp(double t, double start, double end);

float Peak(const Buffer& b);
void Normalise(Buffer& b, float peak);
void FadeIn(Buffer& b, double seconds);
void FadeOut(Buffer& b, double seconds);
// Adds src * gain into dst starting at frame `at`, growing dst when needed.
void MixInto(Buffer& dst, const Buffer& src, std::size_t at, float gain);
void Saturate(Buffer& b, float drive);
// Feedback echo with a darkening repeat, as off a distant wall.
void Echo(Buffer& b, double delaySeconds, float feedback, float mix, float damping);

}  // namespace tools::synth
