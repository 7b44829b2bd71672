#pragma once
// Every clip the game ships, where it goes and how it is made.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace tools::synth {

struct Recipe {
  std::string folder;  // "Music" or "Sounds"
  std::string name;    // file name without .wav; the game looks clips up by it
  std::function<engine::AudioClip()> make;
};

const std::vector<Recipe>& Recipes();

// Renders every recipe into <outDir>/<folder>/<name>.wav. Returns false if any file could not
// be written (each failure is logged); the rest are still written.
bool SynthesiseAll(const std::string& outDir);

}  // namespace tools::synth
