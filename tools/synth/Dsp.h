#pragma once
// Building blocks shared by every generated sound: oscillators, envelopes and buffer helpers.
// Everything is mono float at kRate unless a name says otherwise.
#include <cstddef>
#include <vector>

namespace tools::synth {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
using Buffer = std::vector<float>;

std::size_t Frames(double seconds);
inline double TimeOf(std::size_t frame) { return static_cast<double>(frame) / kRate; }
double MidiToHz(double note);

// Oscillators take the phase in cycles; the band-limited ones also need the phase step per
// sample so their edges do not alias.
float Sine(double phase);
float Saw(double phase, double step);
float Square(double phase, double step);
float Triangle(double phase);

// Envelopes, all 0..1.
float Decay(double t, double tau);                 // exp(-t / tau), 0 before t = 0
float AttackDecay(double t, double attack, double tau);
// Attack, decay to sustain while held for `held` seconds, then release.
float Adsr(double t, double held, double attack, double decay, float sustain, double release);
// Smooth 0->1 over [start, end].
float Ramp(double t, double start, double end);

float Peak(const Buffer& b);
void Normalise(Buffer& b, float peak);
void FadeIn(Buffer& b, double seconds);
void FadeOut(Buffer& b, double seconds);
// Adds src * gain into dst starting at frame `at`, growing dst when needed.
void MixInto(Buffer& dst, const Buffer& src, std::size_t at, float gain);
void Saturate(Buffer& b, float drive);
// Feedback echo with a darkening repeat, as off a distant wall.
void Echo(Buffer& b, double delaySeconds, float feedback, float mix, float damping);

}  // namespace tools::synth
