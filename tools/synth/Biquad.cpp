/*
 * Turns a frequency and a q into filter coefficients, then filters one sample at a time. Each
 * shape method replaces only the coefficients through Set and leaves the two state values alone,
 * so a filter can be retuned in mid-sound without restarting. q divides, so it must not be zero.
 */
#include "tools/synth/Biquad.h"

#include <algorithm>
#include <cmath>

#include "tools/synth/Dsp.h"

namespace tools::synth {
namespace {

// Keeps a sweep from pushing the filter past where its maths holds.
double SafeHz(double hz) { return std::clamp(hz, 10.0, kRate * 0.45); }

}  // namespace

// Dividing through by a0 here saves Process from handling it on every sample.
void Biquad::Set(double b0, double b1, double b2, double a0, double a1, double a2) {
  _b0 = static_cast<float>(b0 / a0);
  _b1 = static_cast<float>(b1 / a0);
  _b2 = static_cast<float>(b2 / a0);
  _a1 = static_cast<float>(a1 / a0);
  _a2 = static_cast<float>(a2 / a0);
}

void Biquad::Lowpass(double hz, double q) {
  const double w = 2.0 * kPi * SafeHz(hz) / kRate;
  const double c = std::cos(w);
  const double alpha = std::sin(w) / (2.0 * q);
  Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::Highpass(double hz, double q) {
  const double w = 2.0 * kPi * SafeHz(hz) / kRate;
  const double c = std::cos(w);
  const double alpha = std::sin(w) / (2.0 * q);
  Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::Bandpass(double hz, double q) {
  const double w = 2.0 * kPi * SafeHz(hz) / kRate;
  const double c = std::cos(w);
  const double alpha = std::sin(w) / (2.0 * q);
  Set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

float Biquad::Process(float x) {
  // Transposed direct form II.
  const float y = _b0 * x + _z1;
  // _z1 needs the previous _z2, so these two updates cannot be swapped.
  _z1 = _b1 * x - _a1 * y + _z2;
  _z2 = _b2 * x - _a2 * y;
  return y;
}

}  // namespace tools::synth
