/*
 * Turns a cutoff in Hz into the smoothing factor, which the clamp keeps between 0 and 1.
 */
#include "tools/synth/OnePole.h"

#include <algorithm>
#include <cmath>

#include "tools/synth/Dsp.h"

namespace tools::synth {

void OnePole::SetCutoff(double hz) {
  const double clamped = std::clamp(hz, 1.0, kRate * 0.45);
  _a = static_cast<float>(1.0 - std::exp(-2.0 * kPi * clamped / kRate));
}

}  // namespace tools::synth
