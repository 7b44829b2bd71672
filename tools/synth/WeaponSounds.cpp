// Guns: each shot is a sharp noise crack, a body of darker noise whose brightness falls away,
// a pitched-down low thump and a reflected tail. The guns differ in how much of each they have.
#include <cmath>
#include <cstdint>

#include "tools/synth/Biquad.h"
#include "tools/synth/Effects.h"
#include "tools/synth/Pieces.h"
#include "tools/synth/Reverb.h"
#include "tools/synth/Rng.h"

namespace tools::synth {
namespace {

// Each gun is a crack, a body, a thump and a tail; the numbers below give, in order,
// crack {highpass Hz, decay s, level}, body {from Hz, to Hz, decay s, level},
// thump {from Hz, to Hz, decay s, level}, tail {lowpass Hz, decay s, level, echo delay s,
// echo feedback}.
struct Crack {  // the supersonic snap
  double highpassHz, decay;
  float level;
};
struct Body {  // the muzzle blast, darkening as it dies
  double fromHz, toHz, decay;
  float level;
};
struct Thump {  // the low push, felt more than heard
  double fromHz, toHz, decay;
  float level;
};
struct Tail {  // the blast coming back off the surroundings
  double lowpassHz, decay;
  float level;
  double echoDelay;
  float echoFeedback;
};
struct Gun {
  double length;
  Crack crack;
  Body body;
  Thump thump;
  Tail tail;
  float drive;
  std::uint64_t seed;
};

Buffer Fire(const Gun& g) {
  Buffer out(Frames(g.length));
  Rng rng(g.seed);
  Biquad crackFilter, bodyFilter, tailFilter;
  crackFilter.Highpass(g.crack.highpassHz, 0.8);
  tailFilter.Lowpass(g.tail.lowpassHz, 0.6);
  const Body& b = g.body;
  const Thump& th = g.thump;
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    const float n = rng.Bipolar();
    if (i % 16 == 0) {
      bodyFilter.Lowpass(b.toHz + (b.fromHz - b.toHz) * std::exp(-t / (b.decay * 0.6)), 0.9);
    }
    const float crack =
        crackFilter.Process(n) * AttackDecay(t, 0.0003, g.crack.decay) * g.crack.level;
    const float body = bodyFilter.Process(n) * AttackDecay(t, 0.0008, b.decay) * b.level;
    const double hz = th.toHz + (th.fromHz - th.toHz) * std::exp(-t / 0.025);
    const float thump = Sine(phase) * AttackDecay(t, 0.001, th.decay) * th.level;
    phase += hz / kRate;
    const float tail =
        tailFilter.Process(n) * Ramp(t, 0.004, 0.03) * Decay(t, g.tail.decay) * g.tail.level;
    out[i] = crack + body + thump + tail;
  }
  Saturate(out, g.drive);
  if (g.tail.echoDelay > 0) Echo(out, g.tail.echoDelay, g.tail.echoFeedback, 0.45f, 0.5f);
  FadeOut(out, 0.04);
  return out;
}

}  // namespace

Buffer ShotPistol() {
  return Fire({.length = 0.7,
               .crack = {1800, 0.012, 0.9f},
               .body = {5000, 700, 0.045, 1.2f},
               .thump = {220, 95, 0.05, 0.45f},
               .tail = {1200, 0.16, 0.25f, 0.09, 0.3f},
               .drive = 2.0f,
               .seed = 101});
}

Buffer ShotSmg() {
  // Light and quick so a fast stream of them does not smear.
  return Fire({.length = 0.45,
               .crack = {2400, 0.008, 0.9f},
               .body = {6000, 900, 0.03, 1.0f},
               .thump = {230, 120, 0.035, 0.3f},
               .tail = {1600, 0.09, 0.2f, 0.07, 0.2f},
               .drive = 2.2f,
               .seed = 102});
}

Buffer ShotRifle() {
  return Fire({.length = 1.0,
               .crack = {2200, 0.01, 1.2f},
               .body = {7000, 600, 0.06, 1.3f},
               .thump = {170, 80, 0.07, 0.5f},
               .tail = {1000, 0.25, 0.3f, 0.12, 0.35f},
               .drive = 2.4f,
               .seed = 103});
}

Buffer ShotShotgun() {
  // Wide, heavy boom with less snap.
  return Fire({.length = 1.2,
               .crack = {1200, 0.015, 0.7f},
               .body = {3500, 350, 0.11, 1.6f},
               .thump = {130, 70, 0.13, 0.7f},
               .tail = {800, 0.3, 0.35f, 0.13, 0.35f},
               .drive = 2.8f,
               .seed = 104});
}

Buffer ShotSniper() {
  // The sharpest crack and the longest tail: the shot rolls away across the map.
  return Fire({.length = 2.0,
               .crack = {3200, 0.007, 1.5f},
               .body = {8000, 450, 0.07, 1.2f},
               .thump = {160, 70, 0.1, 0.55f},
               .tail = {700, 0.55, 0.35f, 0.23, 0.45f},
               .drive = 2.6f,
               .seed = 105});
}

Buffer ShotMachineGun() {
  return Fire({.length = 0.6,
               .crack = {1700, 0.009, 1.0f},
               .body = {4500, 500, 0.05, 1.4f},
               .thump = {150, 75, 0.06, 0.55f},
               .tail = {900, 0.12, 0.3f, 0.08, 0.25f},
               .drive = 3.0f,
               .seed = 106});
}

Buffer ShotGrenadeLauncher() {
  // A hollow "thoomp" from the tube rather than a crack, with the action clacking first.
  Buffer out = Fire({.length = 0.9,
                     .crack = {900, 0.01, 0.25f},
                     .body = {1400, 220, 0.07, 1.0f},
                     .thump = {210, 85, 0.12, 1.0f},
                     .tail = {500, 0.2, 0.25f, 0.11, 0.3f},
                     .drive = 1.8f,
                     .seed = 107});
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
  MixInto(out, Thud(170, 0.04, 203), Frames(0.52), 0.9f);                // new magazine seats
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
