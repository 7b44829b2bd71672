/*
 * Derives frame count and duration from the interleaved samples, answering zero when channels or
 * sample rate aren't positive.
 */
#include "engine/audio/AudioClip.h"

namespace engine {

std::size_t AudioClip::FrameCount() const {
  if (channels <= 0) return 0;
  return samples.size() / static_cast<std::size_t>(channels);
}

float AudioClip::Length() const {
  if (sampleRate <= 0) return 0.0f;
  return static_cast<float>(static_cast<double>(FrameCount()) / sampleRate);
}

}  // namespace engine
