/*
 * Mixes notes into left, right and reverb-send buffers that wrap at the end. All `Add` calls must
 * come before `FinishReverb`, which reads the send, and `Master` comes last.
 */
#include "tools/synth/LoopMix.h"

#include <algorithm>
#include <cmath>

#include "tools/synth/Reverb.h"

namespace tools::synth {

LoopMix::LoopMix(double seconds)
    : _left(Frames(seconds), 0.0f), _right(Frames(seconds), 0.0f), _send(Frames(seconds), 0.0f) {}

void LoopMix::Add(const Buffer& note, double atSeconds, float gain, float pan, float send) {
  const std::size_t frames = _left.size();
  if (frames == 0) return;
  // Equal-power pan keeps a voice equally loud wherever it sits.
  const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * kPi / 4.0;
  const float l = gain * static_cast<float>(std::cos(angle));
  const float r = gain * static_cast<float>(std::sin(angle));
  // A start beyond the end wraps too, and a note longer than the loop piles onto itself.
  std::size_t pos = Frames(atSeconds) % frames;
  for (float s : note) {
    _left[pos] += s * l;
    _right[pos] += s * r;
    _send[pos] += s * gain * send;
    if (++pos == frames) pos = 0;
  }
}

void LoopMix::FinishReverb(float room, float damping, float wet) {
  Reverb reverb(room, damping);
  // The first pass leaves the end of the loop ringing in the delay lines, and the second carries
  // it over the start.
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < _send.size(); ++i) {
      float l = 0, r = 0;
      reverb.Process(_send[i], _send[i], l, r);
      if (pass == 1) {
        _left[i] += l * wet;
        _right[i] += r * wet;
      }
    }
  }
}

void LoopMix::Master(float drive) {
  // One peak for both channels keeps the stereo balance; silence returns before the division.
  const float peak = std::max(Peak(_left), Peak(_right));
  if (peak <= 0) return;
  for (Buffer* channel : {&_left, &_right}) {
    for (float& s : *channel) s /= peak;
    Saturate(*channel, drive);
  }
}

}  // namespace tools::synth
