/*
 * Looks for a font file by exact name, trying the known folders in order and then walking the
 * search root within limits on depth and entries. Disk errors count as "not found", so callers
 * just test for an empty path.
 */
#include "engine/text/FontLocator.h"

#include <filesystem>
#include <system_error>

namespace engine {
namespace {

// Entries directly in the root have depth 0; those at depth 4 are still checked, but folders there
// are not entered.
constexpr int kMaxDepth = 4;
constexpr int kMaxEntries = 20000;

}  // namespace

FontSearchPaths FontSearchPaths::System() {
  return {{"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/wqy",
           "/usr/share/fonts/TTF", "/usr/share/fonts/dejavu", "/usr/share/fonts/wqy-microhei",
           "/usr/share/fonts/truetype", "/usr/local/share/fonts"},
          "/usr/share/fonts"};
}

std::string FindFontFile(std::string_view fileName, const FontSearchPaths& where) {
  namespace fs = std::filesystem;
  // Only a bare file name can match, since the walk compares against filename().
  if (fileName.empty() || fileName.find('/') != std::string_view::npos) return {};
  std::error_code ec;
  for (const std::string& dir : where.knownDirs) {
    const fs::path p = fs::path(dir) / fileName;
    if (fs::is_regular_file(p, ec)) return p.string();
  }
  if (where.searchRoot.empty() || !fs::is_directory(where.searchRoot, ec)) return {};
  // Error codes everywhere: an unreadable folder must not throw out of font loading.
  fs::recursive_directory_iterator it(where.searchRoot,
                                      fs::directory_options::skip_permission_denied, ec);
  int seen = 0;
  // An error while advancing ends the walk. The limit lets 20000 entries be checked and stops at
  // the next one.
  for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (++seen > kMaxEntries) break;
    if (it.depth() >= kMaxDepth) it.disable_recursion_pending();
    if (it->path().filename() == fileName && it->is_regular_file(ec)) return it->path().string();
  }
  return {};
}

}  // namespace engine
