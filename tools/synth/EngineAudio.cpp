// nf_synth is built before the engine library (the engine build waits for the sounds it
// writes), so the tool compiles the engine's clip and WAV code into itself.
#include "engine/audio/AudioClip.cpp"
#include "engine/audio/WavFile.cpp"
