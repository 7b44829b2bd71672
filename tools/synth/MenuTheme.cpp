// The menu loop: a warm D major progression with plucked arpeggios, a soft pad, a bell melody
// that comes in on the second pass and a light groove.
#include <array>
#include <vector>

#include "tools/synth/ClipOut.h"
#include "tools/synth/LoopMix.h"
#include "tools/synth/Music.h"
#include "tools/synth/Voices.h"

namespace tools::synth {
// Named rather than anonymous so both themes can share one build unit in the tests.
namespace menu {

// 100 beats a minute: a beat is 0.6 s, a bar 2.4 s, and 16 bars 38.4 s.
constexpr double kBeat = 60.0 / 100.0;
constexpr int kBars = 16;
constexpr double kBar = 4 * kBeat;

// Pitches are MIDI note numbers. `arp` needs all five entries, as `kArpOrder` indexes 0 to 4.
struct Chord {
  std::array<int, 4> pad;
  std::array<int, 5> arp;
  int bass;
};

// D, Bm, G, A: every pass ends on the dominant and falls back to D at the loop point.
constexpr std::array<Chord, 4> kChords = {{
    {{50, 57, 64, 66}, {62, 66, 69, 74, 76}, 38},
    {{47, 54, 57, 62}, {59, 62, 66, 71, 73}, 35},
    {{43, 54, 59, 62}, {55, 59, 62, 67, 69}, 31},
    {{45, 52, 57, 61}, {57, 61, 64, 69, 71}, 33},
}};

// `bar` counts from 0 and `beat` is the offset within that bar; `At` turns the pair into seconds.
struct Note {
  int bar;
  double beat;
  double length;  // beats
  int pitch;
};

// Built once, on the first call, and returned by reference. The tune starts at bar 4, and the
// lengths in each bar from there add up to four beats, so there are no rests.
const std::vector<Note>& Melody() {
  static const std::vector<Note> notes = {
      // Second pass: the tune.
      {4, 0, 1.5, 78},
      {4, 1.5, 0.5, 76},
      {4, 2, 1, 74},
      {4, 3, 1, 69},
      {5, 0, 1.5, 71},
      {5, 1.5, 0.5, 74},
      {5, 2, 2, 78},
      {6, 0, 1, 79},
      {6, 1, 1, 78},
      {6, 2, 1, 76},
      {6, 3, 1, 74},
      {7, 0, 2.5, 76},
      {7, 2.5, 0.5, 73},
      {7, 3, 1, 69},
      // Third pass: it climbs.
      {8, 0, 1, 81},
      {8, 1, 0.5, 78},
      {8, 1.5, 0.5, 81},
      {8, 2, 1, 83},
      {8, 3, 1, 81},
      {9, 0, 2, 78},
      {9, 2, 1, 74},
      {9, 3, 1, 78},
      {10, 0, 1.5, 79},
      {10, 1.5, 0.5, 81},
      {10, 2, 1, 83},
      {10, 3, 1, 86},
      {11, 0, 1, 85},
      {11, 1, 0.5, 83},
      {11, 1.5, 0.5, 81},
      {11, 2, 2, 76},
      // Last pass: the tune again, turning home.
      {12, 0, 1.5, 78},
      {12, 1.5, 0.5, 76},
      {12, 2, 1, 74},
      {12, 3, 1, 69},
      {13, 0, 1.5, 71},
      {13, 1.5, 0.5, 74},
      {13, 2, 2, 78},
      {14, 0, 1, 79},
      {14, 1, 1, 78},
      {14, 2, 1, 76},
      {14, 3, 1, 74},
      {15, 0, 1, 76},
      {15, 1, 1, 78},
      {15, 2, 1, 76},
      {15, 3, 1, 73},
  };
  return notes;
}

// For example, bar 4, beat 1.5 is 9.6 + 0.9 = 10.5 s.
double At(int bar, double beat) { return bar * kBar + beat * kBeat; }

void AddHarmony(LoopMix& mix) {
  // Climbs and comes back but stops at entry 1, so the next bar starts on entry 0 without
  // repeating a note.
  constexpr std::array<int, 8> kArpOrder = {0, 1, 2, 3, 4, 3, 2, 1};
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = kChords[bar % 4];
    for (std::size_t v = 0; v < chord.pad.size(); ++v) {
      const float pan = v % 2 == 0 ? -0.4f : 0.4f;
      // The release runs 1.2 s past the bar line, so chords melt into each other and the last one
      // wraps round to the start. Seeds stride by 8 per bar, so each voice gets its own.
      mix.Add(Pad(MidiToHz(chord.pad[v]), kBar, 1.2, 1400, 100 + bar * 8 + v), At(bar, 0), 0.11f,
              pan, 0.35f);
    }
    for (int step = 0; step < 8; ++step) {
      const int pitch = chord.arp[kArpOrder[step]];
      const float accent = step % 2 == 0 ? 1.0f : 0.75f;
      // Eighth notes alternate left and right. Seeds run from 500 to 747, clear of the pads' 100
      // to 223.
      mix.Add(Pluck(MidiToHz(pitch), 1.3, 500 + bar * 16 + step, 0.45f), At(bar, step * 0.5),
              0.2f * accent, step % 2 == 0 ? -0.35f : 0.35f, 0.5f);
    }
    const double root = MidiToHz(chord.bass);
    if (bar < 4) {
      mix.Add(Bass(root, kBar - 0.1, 420), At(bar, 0), 0.42f, 0, 0);
    } else {
      constexpr std::array<double, 4> kBeats = {0, 1.5, 2, 3.5};
      constexpr std::array<double, 4> kLengths = {1.4, 0.45, 1.4, 0.45};
      for (std::size_t i = 0; i < kBeats.size(); ++i) {
        // The last note of the bar is a fifth above the root, for example 110.1 Hz over 73.4 Hz.
        const double hz = i == 3 ? root * 1.5 : root;
        mix.Add(Bass(hz, kLengths[i] * kBeat, 520), At(bar, kBeats[i]), 0.42f, 0, 0);
      }
    }
  }
}

void AddMelody(LoopMix& mix) {
  for (const Note& n : Melody()) {
    // `Bell` takes no held time, so the note length sets its decay: half a beat gives 0.62 s, two
    // and a half beats 1.1 s.
    mix.Add(Bell(MidiToHz(n.pitch), 0.5 + 0.4 * n.length * kBeat, 0.35f), At(n.bar, n.beat), 0.3f,
            0.1f, 0.6f);
  }
}

void AddDrums(LoopMix& mix) {
  const Buffer kick = Kick(0.25f);
  const Buffer snare = Snare(7);
  const Buffer hat = Hat(false, 11);
  const Buffer openHat = Hat(true, 12);
  for (int bar = 2; bar < kBars; ++bar) {
    for (int eighth = 0; eighth < 8; ++eighth) {
      const float level = eighth % 2 == 1 ? 0.09f : 0.05f;
      // The only open hat falls on the loop's last eighth; its 0.4 s outlasts the 0.3 s left, so
      // the end spills over the start.
      const bool open = bar == kBars - 1 && eighth == 7;
      mix.Add(open ? openHat : hat, At(bar, eighth * 0.5), open ? 0.1f : level, 0.25f, 0.1f);
    }
    if (bar < 4) continue;
    mix.Add(kick, At(bar, 0), 0.45f, 0, 0.05f);
    mix.Add(kick, At(bar, 2.5), 0.3f, 0, 0.05f);
    if (bar >= 8) {
      mix.Add(snare, At(bar, 1), 0.14f, -0.1f, 0.25f);
      mix.Add(snare, At(bar, 3), 0.14f, -0.1f, 0.25f);
    }
  }
}

}  // namespace menu

engine::AudioClip MenuTheme() {
  using namespace menu;
  LoopMix mix(kBars * kBar);
  AddHarmony(mix);
  AddMelody(mix);
  AddDrums(mix);
  mix.FinishReverb(0.82f, 0.45f, 0.5f);
  mix.Master(1.2f);
  return StereoClip("Music_MainInterface", mix.Left(), mix.Right(), 0.85f);
}

}  // namespace tools::synth
