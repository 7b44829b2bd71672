/*
 * Renders a voice by sending a sawtooth plus noise through three parallel band-pass filters whose
 * centres move from vowel to vowel. Pitch and vowel are read from breakpoint lists at the current
 * fraction of the sound, and two slow random curves unsettle the pitch and the growl rate. The mix
 * is then distorted and shaped by an attack and release envelope.
 */
#include "tools/synth/Formant.h"

#include <cmath>

#include "tools/synth/Biquad.h"
#include "tools/synth/Rng.h"

namespace tools::synth {
namespace {

double Lerp(double a, double b, double x) { return a + (b - a) * x; }

// Overloads the scalar version so that Sample can blend pitches and vowels with the same code.
Vowel Lerp(const Vowel& a, const Vowel& b, double x) {
  return {a.f1 + (b.f1 - a.f1) * x, a.f2 + (b.f2 - a.f2) * x, a.f3 + (b.f3 - a.f3) * x};
}

// Needs points sorted by position. Outside their range the nearest end value holds. With pitches
// 75 at 0 and 72 at 0.5, x = 0.25 gives 73.5.
template <typename T>
T Sample(const std::vector<std::pair<double, T>>& points, double x, const T& fallback) {
  if (points.empty()) return fallback;
  if (x <= points.front().first) return points.front().second;
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (x <= points[i].first) {
      const double span = points[i].first - points[i - 1].first;
      const double k = span > 0 ? (x - points[i - 1].first) / span : 1.0;
      return Lerp(points[i - 1].second, points[i].second, k);
    }
  }
  return points.back().second;
}

// Smoothly wandering random value in [-1, 1], a new target every `period` seconds.
class Wander {
 public:
  Wander(std::uint64_t seed, double period) : _rng(seed), _period(period) {
    _from = _rng.Bipolar();
    _to = _rng.Bipolar();
  }
  float At(double t) {
    // Time must not run backwards between calls, because past targets are not kept. _next starts
    // at 0, so a first call at t = 0 already draws a new target.
    while (t >= _next) {
      _from = _to;
      _to = _rng.Bipolar();
      _next += _period;
    }
    const double x = 1.0 - (_next - t) / _period;
    return _from + (_to - _from) * static_cast<float>(x * x * (3 - 2 * x));
  }

 private:
  Rng _rng;
  double _period;
  double _next = 0;
  float _from, _to;
};

}  // namespace

Buffer RenderVoice(const VoiceShape& shape) {
  Buffer out(Frames(shape.seconds));
  Rng noise(shape.seed);
  Wander wobble(shape.seed * 31 + 7, 0.045);
  Wander flutter(shape.seed * 17 + 3, 0.09);
  Biquad formant[3];
  constexpr float kGains[3] = {1.0f, 0.6f, 0.3f};
  constexpr double kBandwidth[3] = {90, 110, 150};
  double phase = 0;
  double roughPhase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    const double x = t / shape.seconds;
    // Retuning every 32 samples, about 0.7 ms, saves most of the trigonometry. Sample 0 qualifies,
    // so the filters are tuned before their first use.
    if (i % 32 == 0) {
      const Vowel v = Sample(shape.vowels, x, vowels::kUh);
      const double f[3] = {v.f1 * shape.formantScale, v.f2 * shape.formantScale,
                           v.f3 * shape.formantScale};
      // Centre over bandwidth gives q, which keeps the width in Hz steady as the vowel moves: 730
      // / 90 is about 8.1.
      for (int k = 0; k < 3; ++k) formant[k].Bandpass(f[k], f[k] / kBandwidth[k]);
    }
    const double hz = Sample(shape.pitch, x, 120.0) * (1.0 + shape.jitter * wobble.At(t));
    const double step = hz / kRate;
    float source = Saw(phase, step) + noise.Bipolar() * shape.breath;
    // Adding up steps, rather than multiplying time by pitch, keeps the wave continuous while the
    // pitch moves.
    phase += step;
    if (shape.roughDepth > 0) {
      // A flutter whose rate itself drifts sounds like a throat rather than a tremolo.
      const double endRate = shape.roughRateEnd >= 0 ? shape.roughRateEnd : shape.roughRate;
      const double rate = shape.roughRate + (endRate - shape.roughRate) * x;
      roughPhase += rate * (1.0 + 0.3 * flutter.At(t)) / kRate;
      const float am = 0.5f * (1.0f + Sine(roughPhase));
      source *= 1.0f - shape.roughDepth * am;
    }
    float s = 0;
    for (int k = 0; k < 3; ++k) s += formant[k].Process(source) * kGains[k];
    const float env =
        Ramp(t, 0, shape.attack) * (1.0f - Ramp(t, shape.seconds - shape.release, shape.seconds));
    // The envelope is applied after tanh, so the distortion does not thin out as the voice fades,
    // and the output stays within -1 to 1.
    out[i] = std::tanh(s * shape.drive * 2.0f) * env;
  }
  return out;
}

}  // namespace tools::synth
