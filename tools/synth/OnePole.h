#pragma once
// One-pole smoothing lowpass, for gentle tone control.
namespace tools::synth {

class OnePole {
 public:
  explicit OnePole(double hz = 1000) { SetCutoff(hz); }
  void SetCutoff(double hz);
  float Process(float x) { return _y += (x - _y) * _a; }

 private:
  float _a = 1;
  float _y = 0;
};

}  // namespace tools::synth
