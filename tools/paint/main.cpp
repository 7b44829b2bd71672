// nf_paint <out dir>: writes every picture made from code (head icons, medals, title emblems,
// small menu icons, the maker's game icons) under <out dir>. Run by the build; the output is the
// same on every run. nf_paint --page <dir> writes the more-games page's pictures, which are
// committed beside the page (content/local_www/img).
#include <cstdio>
#include <string_view>

#include "tools/paint/Catalog.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == "--page") {
    if (!tools::paint::PaintPagePictures(argv[2])) {
      std::fprintf(stderr, "nf_paint: the page's pictures could not be written\n");
      return 1;
    }
    return 0;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder> | --page <folder>\n",
                 argc > 0 ? argv[0] : "nf_paint");
    return 2;
  }
  if (!tools::paint::PaintAll(argv[1])) {
    std::fprintf(stderr, "nf_paint: some pictures could not be written\n");
    return 1;
  }
  std::printf("nf_paint: wrote %zu pictures to %s\n", tools::paint::Pictures().size(), argv[1]);
  return 0;
}
