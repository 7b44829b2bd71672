#pragma once
// Shared by the fuzz targets: a quiet log, a private scratch folder for targets that read files,
// and a check that aborts with a message (so libFuzzer keeps the input as a crash).
#include <stdio.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzzsupport {

// Log lines are built and formatted as in the game but go nowhere: writing them out would slow
// the run to a crawl. NF_FUZZ_LOG=1 shows them when a crash is being looked into.
inline void QuietLog() {
  const char* show = getenv("NF_FUZZ_LOG");
  engine::Log::Init("", show && *show == '1');
}

// A folder of this process's own, under $TMPDIR, removed at a normal exit. A crashing run leaves
// it, which is why the scripts point TMPDIR at a folder they remove themselves.
inline const std::filesystem::path& ScratchDir() {
  // Never destroyed, so the exit handler below can still use it.
  static const std::filesystem::path* dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "nf-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      perror("fuzz: cannot make a scratch folder");
      abort();
    }
    return new std::filesystem::path(pattern);
  }();
  static const bool removedAtExit = atexit([] {
                                      std::error_code ec;
                                      std::filesystem::remove_all(*dir, ec);
                                    }) == 0;
  (void)removedAtExit;
  return *dir;
}

// Empties the scratch folder between inputs.
inline void ClearScratch() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(ScratchDir(), ec))
    std::filesystem::remove_all(entry.path(), ec);
}

inline void Check(bool ok, std::string_view what) {
  if (ok) return;
  fprintf(stderr, "fuzz: check failed: %.*s\n", static_cast<int>(what.size()), what.data());
  abort();
}

}  // namespace fuzzsupport
