#pragma once
// The two music loops.
#include "engine/audio/AudioClip.h"

namespace tools::synth {

// Calm, warm menu loop (about 38 s).
engine::AudioClip MenuTheme();
// Driving, tense battle loop (about 34 s).
engine::AudioClip BattleTheme();

}  // namespace tools::synth
