// Guns: each shot is a sharp noise crack, a body of darker noise whose brightness falls away,
// a pitched-down low thump and a reflected tail. The guns differ in how much of each they have.
#include <cmath>
#include <cstdint>

#include "tools/synth/Biquad.h"
#include "tools/synth/Effects.h"
#include "tools/synth/Parts.h"
#include "tools/synth/Reverb.h"
#include "tools/synth/Rng.h"

namespace tools::synth {
namespace {

struct Gun {
  double length;
  // Crack: the supersonic snap.
  double crackHighpass;
  double crackDecay;
  float crack;
  // Body: the muzzle blast.
  double bodyFromHz, bodyToHz, bodyDecay;
  float body;
  // Thump: the low push felt more than heard.
  double thumpFromHz, thumpToHz, thumpDecay;
  float thump;
  // Tail: the blast coming back off the surroundings.
  double tailHz, tailDecay;
  float tail;
  double echoDelay;
  float echoFeedback;
  float drive;
  std::uint64_t seed;
};

Buffer Fire(const Gun& g) {
  Buffer out(Frames(g.length));
  Rng rng(g.seed);
  Biquad crackFilter, bodyFilter, tailFilter;
  crackFilter.Highpass(g.crackHighpass, 0.8);
  tailFilter.Lowpass(g.tailHz, 0.6);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    const float n = rng.Bipolar();
    if (i % 16 == 0) {
      bodyFilter.Lowpass(g.bodyToHz + (g.bodyFromHz - g.bodyToHz) * std::exp(-t / (g.bodyDecay * 0.6)), 0.9);
    }
    const float crack = crackFilter.Process(n) * AttackDecay(t, 0.0003, g.crackDecay) * g.crack;
    const float body = bodyFilter.Process(n) * AttackDecay(t, 0.0008, g.bodyDecay) * g.body;
    const double hz = g.thumpToHz + (g.thumpFromHz - g.thumpToHz) * std::exp(-t / 0.025);
    const float thump = Sine(phase) * AttackDecay(t, 0.001, g.thumpDecay) * g.thump;
    phase += hz / kRate;
    const float tail = tailFilter.Process(n) * Ramp(t, 0.004, 0.03) * Decay(t, g.tailDecay) * g.tail;
    out[i] = crack + body + thump + tail;
  }
  Saturate(out, g.drive);
  if (g.echoDelay > 0) Echo(out, g.echoDelay, g.echoFeedback, 0.45f, 0.5f);
  FadeOut(out, 0.04);
  return out;
}

}  // namespace

Buffer ShotPistol() {
  return Fire({.length = 0.7, .crackHighpass = 1800, .crackDecay = 0.012, .crack = 0.9,
               .bodyFromHz = 5000, .bodyToHz = 700, .bodyDecay = 0.045, .body = 1.2,
               .thumpFromHz = 220, .thumpToHz = 95, .thumpDecay = 0.05, .thump = 0.45,
               .tailHz = 1200, .tailDecay = 0.16, .tail = 0.25, .echoDelay = 0.09,
               .echoFeedback = 0.3f, .drive = 2.0f, .seed = 101});
}

Buffer ShotSmg() {
  // Light and quick so a fast stream of them does not smear.
  return Fire({.length = 0.45, .crackHighpass = 2400, .crackDecay = 0.008, .crack = 0.9,
               .bodyFromHz = 6000, .bodyToHz = 900, .bodyDecay = 0.03, .body = 1.0,
               .thumpFromHz = 230, .thumpToHz = 120, .thumpDecay = 0.035, .thump = 0.3,
               .tailHz = 1600, .tailDecay = 0.09, .tail = 0.2, .echoDelay = 0.07,
               .echoFeedback = 0.2f, .drive = 2.2f, .seed = 102});
}

Buffer ShotRifle() {
  return Fire({.length = 1.0, .crackHighpass = 2200, .crackDecay = 0.01, .crack = 1.2,
               .bodyFromHz = 7000, .bodyToHz = 600, .bodyDecay = 0.06, .body = 1.3,
               .thumpFromHz = 170, .thumpToHz = 80, .thumpDecay = 0.07, .thump = 0.5,
               .tailHz = 1000, .tailDecay = 0.25, .tail = 0.3, .echoDelay = 0.12,
               .echoFeedback = 0.35f, .drive = 2.4f, .seed = 103});
}

Buffer ShotShotgun() {
  // Wide, heavy boom with less snap.
  return Fire({.length = 1.2, .crackHighpass = 1200, .crackDecay = 0.015, .crack = 0.7,
               .bodyFromHz = 3500, .bodyToHz = 350, .bodyDecay = 0.11, .body = 1.6,
               .thumpFromHz = 130, .thumpToHz = 70, .thumpDecay = 0.13, .thump = 0.7,
               .tailHz = 800, .tailDecay = 0.3, .tail = 0.35, .echoDelay = 0.13,
               .echoFeedback = 0.35f, .drive = 2.8f, .seed = 104});
}

Buffer ShotSniper() {
  // The sharpest crack and the longest tail: the shot rolls away across the map.
  return Fire({.length = 2.0, .crackHighpass = 3200, .crackDecay = 0.007, .crack = 1.5,
               .bodyFromHz = 8000, .bodyToHz = 450, .bodyDecay = 0.07, .body = 1.2,
               .thumpFromHz = 160, .thumpToHz = 70, .thumpDecay = 0.1, .thump = 0.55,
               .tailHz = 700, .tailDecay = 0.55, .tail = 0.35, .echoDelay = 0.23,
               .echoFeedback = 0.45f, .drive = 2.6f, .seed = 105});
}

Buffer ShotMachineGun() {
  return Fire({.length = 0.6, .crackHighpass = 1700, .crackDecay = 0.009, .crack = 1.0,
               .bodyFromHz = 4500, .bodyToHz = 500, .bodyDecay = 0.05, .body = 1.4,
               .thumpFromHz = 150, .thumpToHz = 75, .thumpDecay = 0.06, .thump = 0.55,
               .tailHz = 900, .tailDecay = 0.12, .tail = 0.3, .echoDelay = 0.08,
               .echoFeedback = 0.25f, .drive = 3.0f, .seed = 106});
}

Buffer ShotGrenadeLauncher() {
  // A hollow "thoomp" from the tube rather than a crack, with the action clacking first.
  Buffer out = Fire({.length = 0.9, .crackHighpass = 900, .crackDecay = 0.01, .crack = 0.25,
                     .bodyFromHz = 1400, .bodyToHz = 220, .bodyDecay = 0.07, .body = 1.0,
                     .thumpFromHz = 210, .thumpToHz = 85, .thumpDecay = 0.12, .thump = 1.0,
                     .tailHz = 500, .tailDecay = 0.2, .tail = 0.25, .echoDelay = 0.11,
                     .echoFeedback = 0.3f, .drive = 1.8f, .seed = 107});
  Rng rng(108);
  Biquad tube;
  tube.Bandpass(420, 4);
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] += tube.Process(rng.Bipolar()) * AttackDecay(TimeOf(i), 0.004, 0.06) * 2.5f;
  }
  MixInto(out, MetalClick(2600, 0.01, 109), 0, 0.35f);
  return out;
}

Buffer Reload() {
  Buffer out(Frames(1.3), 0.0f);
  MixInto(out, MetalClick(1900, 0.012, 201), Frames(0.04), 0.5f);        // magazine catch
  MixInto(out, NoiseSweep(0.2, 1100, 700, 3, 202), Frames(0.08), 0.4f);  // magazine slides out
  MixInto(out, Thud(170, 0.04, 203), Frames(0.52), 0.9f);                 // new magazine seats
  MixInto(out, MetalClick(1500, 0.015, 204), Frames(0.53), 0.6f);
  MixInto(out, NoiseSweep(0.09, 1200, 2500, 2.5, 205), Frames(0.82), 0.45f);  // slide back
  MixInto(out, MetalClick(1700, 0.01, 206), Frames(0.9), 0.5f);
  MixInto(out, MetalClick(2100, 0.02, 207), Frames(1.02), 0.9f);  // slide snaps home
  MixInto(out, Thud(230, 0.025, 208), Frames(1.02), 0.7f);
  out.resize(Frames(1.3));
  ApplyReverb(out, 0.2f, 0.6f, 0.12f);
  return out;
}

Buffer EmptyClick() {
  Buffer out = MetalClick(1800, 0.012, 301);
  MixInto(out, Thud(300, 0.012, 302), 0, 0.5f);
  MixInto(out, Modal({{4100, 0.12f, 0.03}, {5900, 0.06f, 0.02}}, 0.12), 0, 1.0f);
  out.resize(Frames(0.15), 0.0f);
  return out;
}

Buffer BulletImpact() {
  Buffer out(Frames(0.4), 0.0f);
  Rng rng(401);
  Biquad crack, dirt, debris;
  crack.Highpass(2000);
  dirt.Lowpass(450);
  debris.Bandpass(3200, 2);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    const float n = rng.Bipolar();
    // Chips of the surface keep landing for a moment after the hit.
    const float grit = rng.Uniform() < 0.02f * Decay(t, 0.06) ? rng.Bipolar() * 8.0f : 0.0f;
    out[i] = crack.Process(n) * AttackDecay(t, 0.0002, 0.005) * 1.2f +
             dirt.Process(n) * AttackDecay(t, 0.001, 0.03) * 2.0f + debris.Process(grit) * 0.8f;
  }
  MixInto(out, Thud(120, 0.025, 402), 0, 0.6f);
  Saturate(out, 1.5f);
  out.resize(Frames(0.4));
  return out;
}

}  // namespace tools::synth
