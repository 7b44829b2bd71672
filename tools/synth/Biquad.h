#pragma once
// Second-order filter (the usual cookbook shapes). Cheap enough to retune every few samples
// for sweeps.
namespace tools::synth {

class Biquad {
 public:
  void Lowpass(double hz, double q = 0.7071);
  void Highpass(double hz, double q = 0.7071);
  // Peak gain of 1 at the centre.
  void Bandpass(double hz, double q);
  float Process(float x);
  void Reset() { _z1 = _z2 = 0; }

 private:
  void Set(double b0, double b1, double b2, double a0, double a1, double a2);

  float _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
  float _z1 = 0, _z2 = 0;
};

}  // namespace tools::synth
