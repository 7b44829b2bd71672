// The synthesiser is its own program, so its code is not in any library the tests link. This
// compiles it into the tests. main.cpp and the tool's stand-ins for engine code stay out: the
// tests have the real engine. Keep this list in step with tools/synth/.
#include "tools/synth/BattleTheme.cpp"
#include "tools/synth/Biquad.cpp"
#include "tools/synth/Catalog.cpp"
#include "tools/synth/ClipOut.cpp"
#include "tools/synth/CreatureSounds.cpp"
#include "tools/synth/Dsp.cpp"
#include "tools/synth/Formant.cpp"
#include "tools/synth/InterfaceSounds.cpp"
#include "tools/synth/LoopMix.cpp"
#include "tools/synth/MenuTheme.cpp"
#include "tools/synth/OnePole.cpp"
#include "tools/synth/Pieces.cpp"
#include "tools/synth/Reverb.cpp"
#include "tools/synth/Voices.cpp"
#include "tools/synth/WeaponSounds.cpp"
#include "tools/synth/WorldSounds.cpp"
