// Menu clicks, rewards and the end-of-round stings.
#include <array>
#include <cmath>

#include "tools/synth/Biquad.h"
#include "tools/synth/Effects.h"
#include "tools/synth/Pieces.h"
#include "tools/synth/Reverb.h"
#include "tools/synth/Rng.h"
#include "tools/synth/Voices.h"

namespace tools::synth {
namespace {

// A bright chime note: a sine with a quiet octave and a faint twelfth for sparkle.
Buffer Chime(double hz, double decay) {
  // The upper partials die in a half and a third or so of the time, so the note opens bright and
  // ends close to a plain sine. Five decays is the length asked for, so a decay of 0.12 gives 0.6
  // s.
  return Modal({{hz, 0.7f, decay}, {hz * 2, 0.2f, decay * 0.5}, {hz * 3, 0.08f, decay * 0.3}},
               decay * 5);
}

}  // namespace

Buffer ButtonClick() {
  Buffer out(Frames(0.09), 0.0f);
  Rng rng(1001);
  Biquad tick;
  tick.Bandpass(4000, 1.5);
  // The noise is assigned, not added, so this loop has to run before anything is mixed into the
  // buffer.
  for (std::size_t i = 0; i < Frames(0.006); ++i) {
    out[i] = tick.Process(rng.Bipolar()) * Decay(TimeOf(i), 0.0012) * 1.5f;
  }
  MixInto(out, Modal({{1600, 0.5f, 0.012}, {420, 0.4f, 0.008}}, 0.08), 0, 1.0f);
  out.resize(Frames(0.09));
  return out;
}

Buffer HeadshotDing() {
  // A struck-bell ding on top of the hit, so a headshot is unmistakable.
  Buffer out(Frames(0.9), 0.0f);
  // The ratios 2.76 and 5.4 are not whole multiples, which gives the metallic bell colour.
  // Starting 5 ms in lets the thud and crack land first.
  MixInto(out,
          Modal({{1480, 0.6f, 0.35},
                 {1480 * 2.0, 0.25f, 0.22},
                 {1480 * 2.76, 0.3f, 0.16},
                 {1480 * 5.4, 0.12f, 0.07}},
                0.9),
          Frames(0.005), 1.0f);
  MixInto(out, Thud(140, 0.03, 1101), 0, 0.7f);
  Rng rng(1102);
  Biquad crack;
  crack.Highpass(2500);
  for (std::size_t i = 0; i < Frames(0.02); ++i) {
    out[i] += crack.Process(rng.Bipolar()) * Decay(TimeOf(i), 0.004) * 0.8f;
  }
  // The bell is asked for at the full 0.9 s but starts 5 ms late, so the length is set again here.
  // This comes before the reverb, which needs its tail room already in the buffer.
  out.resize(Frames(0.9));
  ApplyReverb(out, 0.35f, 0.5f, 0.15f);
  return out;
}

Buffer CoinChime() {
  // A quick sparkling arpeggio up an E major chord.
  Buffer out(Frames(0.85), 0.0f);
  constexpr std::array<double, 4> kNotes = {1319, 1661, 1976, 2637};
  for (std::size_t i = 0; i < kNotes.size(); ++i) {
    // Each note starts 45 ms after the one before and rings longer: decays run 0.12, 0.17, 0.22,
    // 0.27, so the top note is the one left hanging.
    MixInto(out, Chime(kNotes[i], 0.12 + 0.05 * static_cast<double>(i)), Frames(0.045 * i), 0.5f);
  }
  out.resize(Frames(0.85));
  ApplyReverb(out, 0.5f, 0.4f, 0.25f);
  return out;
}

Buffer Coin() {
  // The classic two-note pickup: a short B, then a ringing E above.
  Buffer out(Frames(0.6), 0.0f);
  Biquad soften;
  soften.Lowpass(5000);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    // The pitch jumps at 70 ms but the phase keeps accumulating across the change, so the wave
    // carries on from where it was instead of restarting with a click.
    const double hz = t < 0.07 ? 988 : 1319;
    const float env = t < 0.07 ? 1.0f : Decay(t - 0.07, 0.15);
    out[i] = soften.Process(Square(phase, hz / kRate)) * env * Ramp(t, 0, 0.002) * 0.5f;
    phase += hz / kRate;
  }
  return out;
}

Buffer WheelTick() {
  Buffer out(Frames(0.05), 0.0f);
  Rng rng(1201);
  Biquad wood;
  wood.Bandpass(3500, 3);
  for (std::size_t i = 0; i < Frames(0.01); ++i) {
    out[i] = wood.Process(rng.Bipolar()) * Decay(TimeOf(i), 0.003) * 2.0f;
  }
  MixInto(out, Modal({{2200, 0.4f, 0.006}}, 0.05), 0, 1.0f);
  out.resize(Frames(0.05));
  return out;
}

Buffer WheelPrize() {
  // The wheel's prize: a bright run up a major chord, ringing out over a soft shimmer.
  Buffer out(Frames(1.3), 0.0f);
  constexpr std::array<double, 6> kRun = {1047, 1319, 1568, 2093, 2637, 3136};
  for (std::size_t i = 0; i < kRun.size(); ++i) {
    const bool last = i + 1 == kRun.size();
    // Notes start 60 ms apart, so the sixth begins at 0.3 s, and it alone gets the long decay.
    MixInto(out, Chime(kRun[i], last ? 0.45 : 0.1), Frames(0.06 * static_cast<double>(i)),
            last ? 0.55f : 0.4f);
  }
  // These two repeat the run's third and fourth notes at 0.36 s, one 60 ms step after the last
  // note.
  MixInto(out, Chime(1568, 0.5), Frames(0.36), 0.3f);
  MixInto(out, Chime(2093, 0.5), Frames(0.36), 0.25f);
  out.resize(Frames(1.3));
  ApplyReverb(out, 0.55f, 0.4f, 0.3f);
  return out;
}

Buffer WinSting() {
  // A brass fanfare up to the high tonic, held over the full chord with a timpani hit.
  Buffer out(Frames(2.6), 0.0f);
  struct Note {
    double at, held;
    int pitch;
  };
  // Pitches are MIDI numbers and times are seconds. The first three notes play singly, each held
  // 0.12 s of its 0.15 s step; the four entries at 0.45 sound together as the chord, and the kick
  // below shares that time.
  constexpr std::array<Note, 7> kNotes = {{{0.0, 0.12, 72},
                                           {0.15, 0.12, 76},
                                           {0.3, 0.12, 79},
                                           {0.45, 1.2, 84},
                                           {0.45, 1.2, 76},
                                           {0.45, 1.2, 79},
                                           {0.45, 1.2, 60}}};
  for (const Note& n : kNotes) {
    MixInto(out, Brass(MidiToHz(n.pitch), n.held, 0.8f), Frames(n.at), 0.3f);
  }
  MixInto(out, Kick(0.3f), Frames(0.45), 0.5f);
  out.resize(Frames(2.6));
  ApplyReverb(out, 0.75f, 0.45f, 0.35f);
  return out;
}

Buffer LoseSting() {
  // A muted brass line sliding down by half steps onto a dark, wavering low note.
  Buffer out(Frames(2.8), 0.0f);
  constexpr std::array<int, 4> kLine = {67, 66, 65, 64};
  for (std::size_t i = 0; i < kLine.size(); ++i) {
    const bool last = i + 1 == kLine.size();
    MixInto(out, Brass(MidiToHz(kLine[i]), last ? 1.3 : 0.3, 0.25f),
            Frames(0.36 * static_cast<double>(i)), 0.4f);
  }
  // Notes 48 and 51 form a minor third, and 51 sits 13 half steps under the brass line's final 64,
  // a clash that keeps the ending sour. Both enter at 1.05 s, just ahead of that last note at 1.08
  // s.
  MixInto(out, Pad(MidiToHz(48), 1.4, 0.6, 600, 1301), Frames(1.05), 0.3f);
  MixInto(out, Pad(MidiToHz(51), 1.4, 0.6, 600, 1302), Frames(1.05), 0.25f);
  out.resize(Frames(2.8));
  ApplyReverb(out, 0.7f, 0.6f, 0.3f);
  return out;
}

Buffer Heal() {
  // A soft rising shimmer with sparkles on top.
  const double length = 1.2;
  Buffer out(Frames(length), 0.0f);
  constexpr std::array<double, 3> kChord = {523.25, 659.25, 783.99};
  // Staggered starting phases, in cycles, keep the three sines from beginning in step.
  std::array<double, 3> phase = {0, 0.3, 0.6};
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    // Glides up five half steps over the sound, a factor of about 1.335 at the end, so 523 Hz
    // nears 698 Hz. One shared factor keeps the chord's intervals intact.
    const double rise = std::pow(2.0, (5.0 / 12.0) * (t / length));
    const float env = Ramp(t, 0, 0.15) * (1.0f - Ramp(t, length - 0.45, length));
    const float tremolo = 0.8f + 0.2f * Sine(6.0 * t);
    float s = 0;
    for (std::size_t k = 0; k < kChord.size(); ++k) {
      s += Sine(phase[k]);
      // The pitch moves on every sample, so phase is summed step by step; working it out from the
      // time and current pitch would bend the glide.
      phase[k] += kChord[k] * rise / kRate;
    }
    out[i] = s * env * tremolo * 0.3f;
  }
  constexpr std::array<double, 6> kSparkles = {0.1, 0.25, 0.38, 0.52, 0.64, 0.8};
  for (std::size_t k = 0; k < kSparkles.size(); ++k) {
    // The pitch cycles through 0, 4 and 8 half steps: about 2093, 2637 and 3322 Hz, then again.
    // The last sparkle starts at 0.8 s and lasts 0.3 s, inside the 1.2 s buffer.
    MixInto(out, Chime(2093 * std::pow(2.0, static_cast<double>(k % 3) / 12.0 * 4.0), 0.06),
            Frames(kSparkles[k]), 0.2f);
  }
  out.resize(Frames(length));
  ApplyReverb(out, 0.6f, 0.4f, 0.3f);
  return out;
}

Buffer Pickup() {
  Buffer out(Frames(0.35), 0.0f);
  constexpr std::array<double, 2> kNotes = {880, 1319};
  for (std::size_t n = 0; n < kNotes.size(); ++n) {
    Buffer blip(Frames(0.12));
    double phase = 0;
    for (std::size_t i = 0; i < blip.size(); ++i) {
      blip[i] = Triangle(phase) * AttackDecay(TimeOf(i), 0.002, 0.04);
      phase += kNotes[n] / kRate;
    }
    // The second blip starts at 70 ms while the first, 120 ms long, is still fading, so the two
    // notes overlap by 50 ms.
    MixInto(out, blip, Frames(0.07 * static_cast<double>(n)), 0.6f);
  }
  MixInto(out, MetalClick(3000, 0.006, 1401), 0, 0.2f);
  out.resize(Frames(0.35));
  return out;
}

}  // namespace tools::synth
