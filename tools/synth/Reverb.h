#pragma once
// A plain comb-and-allpass room reverb with a slightly different right channel for width.
#include <cstddef>
#include <vector>

namespace tools::synth {

class Reverb {
 public:
  // room 0..1 (tail length), damping 0..1 (darker tail when higher).
  Reverb(float room, float damping);
  // Returns only the wet signal.
  void Process(float inLeft, float inRight, float& outLeft, float& outRight);

 private:
  struct Comb {
    std::vector<float> line;
    std::size_t pos = 0;
    float low = 0;
  };
  struct Allpass {
    std::vector<float> line;
    std::size_t pos = 0;
  };

  static float RunComb(Comb& c, float in, float feedback, float damping);
  static float RunAllpass(Allpass& a, float in);

  float _feedback;
  float _damping;
  std::vector<Comb> _combs[2];
  std::vector<Allpass> _allpasses[2];
};

}  // namespace tools::synth

namespace tools::synth {

// Runs a mono buffer through a room and mixes `wet` of it back in. The buffer should already
// hold room for the tail.
void ApplyReverb(std::vector<float>& b, float room, float damping, float wet);

}  // namespace tools::synth
