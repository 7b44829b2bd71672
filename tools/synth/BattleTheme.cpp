// The battle loop: a relentless E minor string ostinato over taiko and kit drums, brass stabs
// on the second and fourth passes, a rising lead and a build back into the top.
#include <array>

#include "tools/synth/ClipOut.h"
#include "tools/synth/LoopMix.h"
#include "tools/synth/Music.h"
#include "tools/synth/Voices.h"

namespace tools::synth {
// Named rather than anonymous so both themes can share one build unit in the tests.
namespace battle {

// At 140 beats a minute a beat lasts about 0.429 s and a bar about 1.714 s. Anything placed
// through At moves with the tempo.
constexpr double kBeat = 60.0 / 140.0;
constexpr double kBar = 4 * kBeat;
// Five passes of four bars, about 34.3 s. The layers below test fixed bar and pass numbers, and
// kCutoff holds one entry per pass, so a longer loop would index past its end unless that table
// grows too.
constexpr int kBars = 20;

struct Chord {
  int root;                  // ostinato root, octave 3
  std::array<int, 3> tones;  // brass voicing, octave 4
};

constexpr Chord kEm = {52, {64, 67, 71}};
constexpr Chord kC = {48, {60, 64, 67}};
constexpr Chord kB = {47, {59, 63, 66}};
constexpr Chord kF = {53, {60, 65, 69}};  // the flat second: the most uneasy bar

const Chord& ChordOf(int bar) {
  // The cycle is two passes long, so odd passes get its second half: bar 14 gives 14 % 8 = 6,
  // which is kF. Bars 16 to 19 replay the first half, and the closing kB leads back to kEm at bar
  // 0.
  static constexpr std::array<const Chord*, 8> kCycle = {&kEm, &kEm, &kC, &kB,
                                                         &kEm, &kEm, &kF, &kB};
  return *kCycle[bar % 8];
}

int PassOf(int bar) { return bar / 4; }  // 0..4
// Seconds from the start of the loop, with bar and beat both counted from 0: At(15, 2) is 62 beats
// in, about 26.57 s.
double At(int bar, double beat) { return bar * kBar + beat * kBeat; }

void AddOstinato(LoopMix& mix) {
  // Semitones above the chord root, one per sixteenth note. Only the root, fifth (7) and octave
  // (12) occur, so the same figure fits all four chords.
  constexpr std::array<int, 16> kOffsets = {0, 0, 12, 0, 0, 7, 0, 12, 0, 0, 12, 0, 7, 0, 12, 7};
  // Indexed by pass: the value climbs until pass 3, then falls back for pass 4, where the bass and
  // kit have dropped out.
  constexpr std::array<double, 5> kCutoff = {900, 1400, 2100, 2400, 1300};
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = ChordOf(bar);
    for (int step = 0; step < 16; ++step) {
      // Accents in threes across the bar push against the beat.
      const bool accent = step == 0 || step == 3 || step == 6 || step == 10 || step == 12;
      const double hz = MidiToHz(chord.root + kOffsets[step]);
      mix.Add(StringStab(hz, 0.085, kCutoff[PassOf(bar)]), At(bar, step * 0.25),
              accent ? 0.24f : 0.13f, step % 2 == 0 ? -0.2f : 0.2f, 0.15f);
    }
    for (int tone : chord.tones) {
      mix.Add(Pad(MidiToHz(tone - 12), kBar, 0.6, 800, 900 + bar * 4 + tone), At(bar, 0), 0.07f,
              tone % 2 == 0 ? -0.5f : 0.5f, 0.3f);
    }
  }
}

void AddLowEnd(LoopMix& mix) {
  // Beats 0.75 and 1.5 are ostinato steps 3 and 6, so the bass lands on its accents in the first
  // half of the bar.
  constexpr std::array<double, 6> kBassBeats = {0, 0.75, 1.5, 2, 2.75, 3.5};
  // Bars 4 to 15 are passes 1 to 3, the span in which AddDrums plays the kick; move the two
  // together.
  for (int bar = 4; bar < 16; ++bar) {
    const double hz = MidiToHz(ChordOf(bar).root - 12);
    for (double beat : kBassBeats) {
      mix.Add(Bass(hz, 0.3, 380), At(bar, beat), beat == 0 ? 0.42f : 0.3f, 0, 0);
    }
  }
}

void AddBrassAndLead(LoopMix& mix) {
  for (int bar = 0; bar < kBars; ++bar) {
    const int pass = PassOf(bar);
    // Both passes fall on the second half of the chord cycle, so the brass plays kEm, kEm, kF, kB
    // each time.
    if (pass != 1 && pass != 3) continue;
    for (int tone : ChordOf(bar).tones) {
      mix.Add(Brass(MidiToHz(tone), 0.32, 0.7f), At(bar, 0), 0.09f, 0.15f, 0.35f);
      mix.Add(Brass(MidiToHz(tone), 0.16, 0.5f), At(bar, 2.5), 0.06f, 0.15f, 0.35f);
    }
  }
  struct Held {
    int bar;
    double beat;
    double bars;
    int pitch;
  };
  // Half-step rubs against the ostinato keep the line uneasy.
  constexpr std::array<Held, 8> kLead = {{{8, 0, 2, 71},
                                          {10, 0, 1, 72},
                                          {11, 0, 1, 71},
                                          {12, 0, 1, 76},
                                          {13, 0, 1, 79},
                                          {14, 0, 1, 77},
                                          {15, 0, 0.5, 75},
                                          {15, 2, 0.5, 71}}};
  for (const Held& h : kLead) {
    // Taking 0.1 s off separates a note from the next one: half a bar, 0.857 s, becomes 0.757 s.
    // An entry in kLead has to be longer than 0.1 s.
    mix.Add(Lead(MidiToHz(h.pitch), h.bars * kBar - 0.1), At(h.bar, h.beat), 0.15f, -0.15f, 0.45f);
  }
}

void AddDrums(LoopMix& mix) {
  // Each drum is rendered once and mixed in at many places, so repeated hits differ only in the
  // values passed to Add.
  const Buffer taiko = Taiko(21);
  const Buffer kick = Kick(0.8f);
  const Buffer snare = Snare(22);
  const Buffer hat = Hat(false, 23);
  const Buffer openHat = Hat(true, 24);
  for (int bar = 0; bar < kBars; ++bar) {
    const int pass = PassOf(bar);
    if (pass == 0 || pass == 4) {
      static constexpr std::array<double, 4> kSparse = {0, 1.5, 2, 3};
      static constexpr std::array<double, 7> kDense = {0, 0.5, 1.5, 2, 2.5, 3, 3.5};
      if (pass == 0) {
        for (double b : kSparse) mix.Add(taiko, At(bar, b), b == 0 ? 0.5f : 0.32f, 0, 0.3f);
      } else {
        for (double b : kDense) mix.Add(taiko, At(bar, b), b == 0 ? 0.5f : 0.34f, 0, 0.3f);
      }
    }
    if (pass >= 1 && pass <= 3) {
      for (double b : {0.0, 1.5, 2.0}) mix.Add(kick, At(bar, b), 0.42f, 0, 0.05f);
      mix.Add(snare, At(bar, 1), 0.3f, 0.05f, 0.2f);
      mix.Add(snare, At(bar, 3), 0.3f, 0.05f, 0.2f);
      mix.Add(taiko, At(bar, 0), 0.3f, 0, 0.3f);
    }
    if (pass >= 2 && pass <= 3) {
      for (int e = 0; e < 8; ++e) {
        // The last eighth, at beat 3.5, swaps the closed hat for the open one.
        const bool open = e == 7;
        mix.Add(open ? openHat : hat, At(bar, e * 0.5), open ? 0.09f : 0.1f, 0.3f, 0.1f);
      }
    }
  }
  // The last bar builds into the top of the loop.
  const int last = kBars - 1;
  for (int s = 8; s < 16; ++s) {
    // Sixteenths from beat 2 to beat 3.75, rising in equal steps from 0.08 to 0.29. Pass 4 has no
    // other snare to clash with.
    mix.Add(snare, At(last, s * 0.25), 0.08f + 0.03f * static_cast<float>(s - 8), 0.05f, 0.2f);
  }
  mix.Add(Riser(kBar, 25), At(last, 0), 0.22f, 0, 0.3f);
}

}  // namespace battle

engine::AudioClip BattleTheme() {
  using namespace battle;
  // The layers may be added in any order, but all must be in before the reverb and mastering
  // steps, which come before the channels are read. StereoClip then sets the final peak of 0.85
  // and applies no fade, since the end has to run on into the start.
  LoopMix mix(kBars * kBar);
  AddOstinato(mix);
  AddLowEnd(mix);
  AddBrassAndLead(mix);
  AddDrums(mix);
  mix.FinishReverb(0.7f, 0.5f, 0.35f);
  mix.Master(1.4f);
  return StereoClip("Music_InGame", mix.Left(), mix.Right(), 0.85f);
}

}  // namespace tools::synth
