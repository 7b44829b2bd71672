#pragma once
// A sound held in memory as 16-bit PCM, ready to hand to an audio device.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
  std::string name;  // file name without extension
  int sampleRate = 44100;
  int channels = 1;
  std::vector<std::int16_t> samples;  // interleaved

  // Seconds of sound; 0 for a clip with no frames or a nonsensical format.
  float Length() const;
  std::size_t FrameCount() const;
};

}  // namespace engine
