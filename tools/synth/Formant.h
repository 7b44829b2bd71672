#pragma once
// A crude vocal tract: a buzzing throat source shaped by three moving resonances. Enough for
// groans, growls and grunts.
#include <cstdint>
#include <vector>

#include "tools/synth/Dsp.h"

namespace tools::synth {

struct Vowel {
  double f1, f2, f3;
};

namespace vowels {
constexpr Vowel kAa = {730, 1090, 2440};
constexpr Vowel kOo = {300, 870, 2240};
constexpr Vowel kUh = {520, 1190, 2390};
constexpr Vowel kAe = {660, 1720, 2410};
constexpr Vowel kEr = {490, 1350, 1690};
}  // namespace vowels

struct VoiceShape {
  double seconds = 1;
  // Breakpoints over the sound, as (fraction of the length, value).
  std::vector<std::pair<double, double>> pitch;
  std::vector<std::pair<double, Vowel>> vowels;
  double formantScale = 1;   // below 1: a bigger, darker throat
  double jitter = 0.02;      // random pitch wander, as a fraction
  double roughRate = 0;      // growl flutter in Hz at the start...
  double roughRateEnd = -1;  // ...and at the end (negative: unchanged)
  float roughDepth = 0;
  float breath = 0.1f;  // noise mixed into the throat
  double attack = 0.03;
  double release = 0.2;
  float drive = 1.5f;
  std::uint64_t seed = 1;
};

Buffer RenderVoice(const VoiceShape& shape);

}  // namespace tools::synth
