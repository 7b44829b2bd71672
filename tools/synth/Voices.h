#pragma once
// Instruments for the music and the stings: each call renders one note, tail included.
#include <cstdint>

#include "tools/synth/Dsp.h"

namespace tools::synth {

// Plucked string; `decay` is roughly how long it takes to die away.
Buffer Pluck(double hz, double decay, std::uint64_t seed, float brightness);
// Soft electric-piano / bell tone.
Buffer Bell(double hz, double decay, float hardness);
// Slow detuned-saw chord pad voice, held then released.
Buffer Pad(double hz, double held, double release, double cutoff, std::uint64_t seed);
Buffer Bass(double hz, double held, double cutoff);
// Short bowed/synth string note for ostinati.
Buffer StringStab(double hz, double held, double cutoff);
Buffer Brass(double hz, double held, float brightness);
Buffer Lead(double hz, double held);

Buffer Kick(float punch);
Buffer Snare(std::uint64_t seed);
Buffer Hat(bool open, std::uint64_t seed);
Buffer Taiko(std::uint64_t seed);
// Rising filtered noise leading into a downbeat.
Buffer Riser(double seconds, std::uint64_t seed);

}  // namespace tools::synth
