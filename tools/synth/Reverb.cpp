/*
 * Adds room sound to audio one sample at a time. Both inputs are summed to mono and fed to each
 * channel's eight combs in parallel; their sum then passes through four allpasses in series. The
 * delay lines keep their contents between calls, so one `Reverb` must see its samples in order.
 */
#include "tools/synth/Reverb.h"

#include <algorithm>

namespace tools::synth {
namespace {

// Mutually prime delay lengths (samples at 44.1 kHz) so the echoes do not pile up into tones.
constexpr std::size_t kCombLengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::size_t kAllpassLengths[] = {556, 441, 341, 225};
constexpr std::size_t kStereoSpread = 23;
constexpr float kInputGain = 0.015f;

}  // namespace

// Feedback spans 0.7 to 0.98, below 1 so that the echoes die away; a room of 0.5 gives 0.84.
Reverb::Reverb(float room, float damping)
    : _feedback(0.7f + 0.28f * std::clamp(room, 0.0f, 1.0f)),
      _damping(0.4f * std::clamp(damping, 0.0f, 1.0f)) {
  for (int ch = 0; ch < 2; ++ch) {
    const std::size_t spread = ch == 0 ? 0 : kStereoSpread;
    for (std::size_t len : kCombLengths) {
      Comb c;
      c.line.assign(len + spread, 0.0f);
      _combs[ch].push_back(std::move(c));
    }
    for (std::size_t len : kAllpassLengths) {
      Allpass a;
      a.line.assign(len + spread, 0.0f);
      _allpasses[ch].push_back(std::move(a));
    }
  }
}

float Reverb::RunComb(Comb& c, float in, float feedback, float damping) {
  const float out = c.line[c.pos];
  c.low = out * (1.0f - damping) + c.low * damping;
  // The slot is read before it is overwritten, so the delay equals the line's length, and highs
  // lose more on each trip.
  c.line[c.pos] = in + c.low * feedback;
  if (++c.pos == c.line.size()) c.pos = 0;
  return out;
}

float Reverb::RunAllpass(Allpass& a, float in) {
  const float delayed = a.line[a.pos];
  const float out = delayed - in;
  a.line[a.pos] = in + delayed * 0.5f;
  if (++a.pos == a.line.size()) a.pos = 0;
  return out;
}

void Reverb::Process(float inLeft, float inRight, float& outLeft, float& outRight) {
  const float in = (inLeft + inRight) * kInputGain;
  float out[2] = {0, 0};
  for (int ch = 0; ch < 2; ++ch) {
    for (Comb& c : _combs[ch]) out[ch] += RunComb(c, in, _feedback, _damping);
    for (Allpass& a : _allpasses[ch]) out[ch] = RunAllpass(a, out[ch]);
  }
  outLeft = out[0];
  outRight = out[1];
}

}  // namespace tools::synth

namespace tools::synth {

void ApplyReverb(std::vector<float>& b, float room, float damping, float wet) {
  Reverb reverb(room, damping);
  for (float& s : b) {
    float l = 0, r = 0;
    reverb.Process(s, s, l, r);
    // Averages both sides into the mono buffer; the length stays the same, so the tail ends with
    // it.
    s += wet * 0.5f * (l + r);
  }
}

}  // namespace tools::synth
