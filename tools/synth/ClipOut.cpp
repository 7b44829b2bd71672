#include "tools/synth/ClipOut.h"

#include <algorithm>
#include <cmath>

namespace tools::synth {
namespace {

std::int16_t ToPcm(float s) {
  const float scaled = std::round(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
  return static_cast<std::int16_t>(scaled);
}

// Distortion of lopsided waves leaves a DC offset, which wastes headroom and thumps when a
// voice starts or stops.
void BlockDc(Buffer& b) {
  constexpr float kPole = 0.9985f;  // about 10 Hz
  float x1 = 0, y1 = 0;
  for (float& s : b) {
    const float y = s - x1 + kPole * y1;
    x1 = s;
    y1 = y;
    s = y;
  }
}

// A loop cannot take a filter that starts from rest, so its offset is simply removed.
void RemoveMean(Buffer& b) {
  if (b.empty()) return;
  double sum = 0;
  for (float s : b) sum += s;
  const auto mean = static_cast<float>(sum / static_cast<double>(b.size()));
  for (float& s : b) s -= mean;
}

}  // namespace

engine::AudioClip MonoClip(const std::string& name, Buffer samples, float peak) {
  BlockDc(samples);
  Normalise(samples, peak);
  FadeOut(samples, 0.01);
  engine::AudioClip clip;
  clip.name = name;
  clip.sampleRate = kRate;
  clip.channels = 1;
  clip.samples.reserve(samples.size());
  for (float s : samples) clip.samples.push_back(ToPcm(s));
  return clip;
}

engine::AudioClip StereoClip(const std::string& name, Buffer left, Buffer right, float peak) {
  RemoveMean(left);
  RemoveMean(right);
  const std::size_t frames = std::min(left.size(), right.size());
  const float current = std::max(Peak(left), Peak(right));
  const float gain = current > 0 ? peak / current : 1.0f;
  engine::AudioClip clip;
  clip.name = name;
  clip.sampleRate = kRate;
  clip.channels = 2;
  clip.samples.reserve(frames * 2);
  for (std::size_t i = 0; i < frames; ++i) {
    clip.samples.push_back(ToPcm(left[i] * gain));
    clip.samples.push_back(ToPcm(right[i] * gain));
  }
  return clip;
}

}  // namespace tools::synth
