#pragma once
// Finds font files on disk without spawning anything: a list of known folders first,
// then a bounded walk of a font root.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FontSearchPaths {
  std::vector<std::string> knownDirs;  // checked first, in order
  std::string searchRoot;              // then walked (a few levels, a few thousand entries)
  static FontSearchPaths System();     // Debian and other common layouts
};

// Full path of the first file named `fileName`, or empty when there is none.
std::string FindFontFile(std::string_view fileName, const FontSearchPaths& where);

}  // namespace engine
