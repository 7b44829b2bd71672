// nf_synth <out dir>: writes every game sound, made from code, under <out dir>/Music and
// <out dir>/Sounds. Run by the build; the output is the same on every run.
#include <cstdio>

#include "tools/synth/Catalog.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argc > 0 ? argv[0] : "nf_synth");
    return 2;
  }
  if (!tools::synth::SynthesiseAll(argv[1])) {
    std::fprintf(stderr, "nf_synth: some sounds could not be written\n");
    return 1;
  }
  std::printf("nf_synth: wrote %zu sounds to %s\n", tools::synth::Recipes().size(), argv[1]);
  return 0;
}
