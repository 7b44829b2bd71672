// Zombies and soldiers, from the vocal tract model. Zombies get a big throat, an irregular
// growl flutter and heavy distortion; soldiers a clean human grunt.
#include <algorithm>

#include "tools/synth/Effects.h"
#include "tools/synth/Formant.h"
#include "tools/synth/Pieces.h"

namespace tools::synth {

// Variant 2 is the longer growl that falls from a higher pitch; any other number gets the first
// shape. The branches set what differs, and the settings after them are shared.
Buffer ZombieGrowl(int variant) {
  VoiceShape v;
  if (variant == 2) {
    v.seconds = 1.8;
    v.pitch = {{0, 95}, {0.4, 78}, {1, 60}};
    v.vowels = {{0, vowels::kOo}, {0.45, vowels::kAa}, {1, vowels::kEr}};
    v.roughRate = 27;
    v.seed = 902;
  } else {
    v.seconds = 1.5;
    v.pitch = {{0, 75}, {0.5, 72}, {1, 66}};
    v.vowels = {{0, vowels::kUh}, {0.5, vowels::kAa}, {1, vowels::kUh}};
    v.roughRate = 32;
    v.seed = 901;
  }
  // Scales all three resonances: the 730 Hz one of kAa drops to about 599 Hz.
  v.formantScale = 0.82;
  v.jitter = 0.06;
  // The flutter swings the source between full level and a quarter of it, 1 - 0.75.
  v.roughDepth = 0.75f;
  v.breath = 0.35f;
  v.attack = 0.15;
  v.release = 0.4;
  v.drive = 3.0f;
  return RenderVoice(v);
}

Buffer ZombieAttack() {
  VoiceShape v;
  v.seconds = 0.8;
  // Positions are fractions of the length, so the pitch peaks at 0.3 * 0.8 = 0.24 s.
  v.pitch = {{0, 110}, {0.3, 165}, {1, 115}};
  v.vowels = {{0, vowels::kAe}, {0.4, vowels::kAa}, {1, vowels::kUh}};
  v.formantScale = 0.85;
  v.jitter = 0.05;
  v.roughRate = 38;
  v.roughDepth = 0.6f;
  v.breath = 0.3f;
  v.attack = 0.04;
  v.release = 0.25;
  v.drive = 4.0f;
  v.seed = 903;
  Buffer out = RenderVoice(v);
  // The swipe of the arm.
  MixInto(out, NoiseSweep(0.25, 700, 3200, 1.5, 904), Frames(0.12), 0.5f);
  // MixInto grows the buffer if the swipe runs past the end, so this pins the length at 0.8 s
  // again.
  out.resize(Frames(0.8));
  return out;
}

Buffer ZombieDeath() {
  VoiceShape v;
  v.seconds = 2.0;
  v.pitch = {{0, 105}, {0.3, 90}, {1, 45}};
  v.vowels = {{0, vowels::kAa}, {0.5, vowels::kOo}, {1, vowels::kUh}};
  v.formantScale = 0.8;
  v.jitter = 0.07;
  v.roughRate = 30;
  v.roughRateEnd = 10;  // the gurgle slows as it dies
  v.roughDepth = 0.8f;
  v.breath = 0.4f;
  v.attack = 0.05;
  // The fade starts at 2.0 - 0.9 = 1.1 s, a little over halfway.
  v.release = 0.9;
  v.drive = 3.0f;
  v.seed = 905;
  return RenderVoice(v);
}

// roughDepth stays at its default of 0, so RenderVoice skips the flutter, and formantScale stays
// at 1.
Buffer SoldierHurt() {
  VoiceShape v;
  v.seconds = 0.4;
  v.pitch = {{0, 155}, {1, 118}};
  v.vowels = {{0, vowels::kUh}, {1, vowels::kEr}};
  v.jitter = 0.02;
  v.breath = 0.15f;
  v.attack = 0.012;
  v.release = 0.18;
  v.drive = 1.6f;
  v.seed = 906;
  return RenderVoice(v);
}

Buffer SoldierDeath() {
  VoiceShape v;
  v.seconds = 1.1;
  v.pitch = {{0, 175}, {0.35, 150}, {1, 92}};
  v.vowels = {{0, vowels::kAa}, {0.6, vowels::kUh}, {1, vowels::kOo}};
  v.jitter = 0.03;
  v.roughRate = 14;
  v.roughRateEnd = 6;
  // Shallow enough that the level never dips below 0.8 of full.
  v.roughDepth = 0.2f;
  v.breath = 0.25f;
  v.attack = 0.015;
  v.release = 0.5;
  v.drive = 1.8f;
  v.seed = 907;
  return RenderVoice(v);
}

}  // namespace tools::synth
