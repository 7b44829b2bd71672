#pragma once
// A stereo bus for music that loops: anything running past the end continues from the start,
// so note tails and the reverb carry across the loop point and there is no seam.
#include "tools/synth/Dsp.h"

namespace tools::synth {

class LoopMix {
 public:
  explicit LoopMix(double seconds);

  // pan -1 (left) .. 1 (right); send is how much goes to the reverb.
  void Add(const Buffer& note, double atSeconds, float gain, float pan, float send);
  // Adds the reverb as it sounds once the loop has been playing a while: the send bus runs
  // through the room twice and only the second pass is kept.
  void FinishReverb(float room, float damping, float wet);
  // Brings the mix to full scale and rounds off the loudest peaks, so the loop sits at a
  // steady level next to the effects.
  void Master(float drive);

  const Buffer& Left() const { return _left; }
  const Buffer& Right() const { return _right; }

 private:
  Buffer _left, _right, _send;
};

}  // namespace tools::synth
