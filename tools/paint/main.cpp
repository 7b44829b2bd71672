// nf_paint <out dir>: writes every picture made from code (head icons, medals, title emblems,
// small menu icons) under <out dir>. Run by the build; the output is the same on every run.
#include <cstdio>

#include "tools/paint/Catalog.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argc > 0 ? argv[0] : "nf_paint");
    return 2;
  }
  if (!tools::paint::PaintAll(argv[1])) {
    std::fprintf(stderr, "nf_paint: some pictures could not be written\n");
    return 1;
  }
  std::printf("nf_paint: wrote %zu pictures to %s\n", tools::paint::Pictures().size(), argv[1]);
  return 0;
}
