#pragma once
// Turns float buffers into the 16-bit clips the game loads.
#include <string>

#include "engine/audio/AudioClip.h"
#include "tools/synth/Dsp.h"

namespace tools::synth {

// Normalises to `peak` (below full scale, so nothing clips) and ends on a short fade so a clip
// never stops on a click.
engine::AudioClip MonoClip(const std::string& name, Buffer samples, float peak);
// For loops: no fade, both channels scaled together.
engine::AudioClip StereoClip(const std::string& name, Buffer left, Buffer right, float peak);

}  // namespace tools::synth
