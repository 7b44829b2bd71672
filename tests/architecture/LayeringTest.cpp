// Which layer may include which. An include the wrong way ties a lower layer to a higher one;
// the compiler would not notice, since every layer sees the whole tree, until the layers could
// no longer be built or tested apart.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "BuildPaths.h"

namespace {

namespace fs = std::filesystem;

struct LayerRule {
  std::string_view folder;  // a top folder of the tree
  std::vector<std::string_view> mayInclude;
};

// app/ wires everything together and tests/ and bench/ are programs of the same kind, so they
// are not listed: they may include any layer.
const std::vector<LayerRule>& Rules() {
  static const std::vector<LayerRule> rules = {
      {"engine", {"engine"}},
      {"kit", {"kit", "engine"}},
      {"sdk", {"sdk", "engine"}},
      {"game", {"game", "kit", "sdk", "engine"}},
      {"platform", {"platform", "engine"}},
      {"tools", {"tools", "engine"}},
      {"app", {"app", "game", "kit", "sdk", "engine", "platform"}},
  };
  return rules;
}

constexpr std::array<std::string_view, 9> kProjectFolders = {
    "engine", "kit", "sdk", "game", "platform", "tools", "app", "tests", "bench"};

// Libraries that one place owns: the rest of the tree reaches them through that place.
struct LibraryRule {
  std::string_view what;
  std::vector<std::string_view> prefixes;  // of the include path
  std::vector<std::string_view> owners;    // folders of the tree that may include it
};

const std::vector<LibraryRule>& LibraryRules() {
  static const std::vector<LibraryRule> rules = {
      {"window, GL and audio headers",
       {"SDL", "SDL2/", "epoxy/", "GL/", "GLES", "EGL/", "AL/"},
       {"platform/", "app/", "tests/", "bench/"}},
      {"Bullet",
       {"btBulletDynamicsCommon.h", "btBulletCollisionCommon.h", "LinearMath/", "BulletCollision/",
        "BulletDynamics/", "bullet/"},
       {"engine/physics/"}},
      {"SQLite", {"sqlite3"}, {"engine/prefs/", "sdk/games/", "tests/"}},
      {"FreeType", {"ft2build.h", "freetype/", "freetype2/"}, {"engine/text/"}},
  };
  return rules;
}

std::string_view TopFolder(std::string_view path) { return path.substr(0, path.find('/')); }

bool IsProjectFolder(std::string_view folder) {
  for (std::string_view f : kProjectFolders) {
    if (f == folder) return true;
  }
  return false;
}

std::string Join(const std::vector<std::string_view>& parts, std::string_view suffix = "") {
  std::string out;
  for (std::string_view p : parts) {
    out += (out.empty() ? "" : ", ") + std::string(p) + std::string(suffix);
  }
  return out;
}

// What is wrong with `file` (a path from the tree's root) including `included` (as written,
// quotes or brackets already taken off), or nothing. `local` says it was found next to `file`.
std::optional<std::string> Violation(std::string_view file, std::string_view included, bool local) {
  const std::string_view from = TopFolder(file);
  for (const LibraryRule& rule : LibraryRules()) {
    bool matches = false;
    for (std::string_view prefix : rule.prefixes) matches = matches || included.starts_with(prefix);
    if (!matches) continue;
    for (std::string_view owner : rule.owners) {
      if (file.starts_with(owner)) return std::nullopt;
    }
    return std::string(rule.what) + " belong to " + Join(rule.owners);
  }
  if (local) return std::nullopt;
  const std::string_view to = TopFolder(included);
  if (!IsProjectFolder(to)) return std::nullopt;
  for (const LayerRule& rule : Rules()) {
    if (rule.folder != from) continue;
    for (std::string_view allowed : rule.mayInclude) {
      if (allowed == to) return std::nullopt;
    }
    return std::string(from) + "/ may include only " + Join(rule.mayInclude, "/");
  }
  return std::nullopt;
}

struct Found {
  std::string file;
  int line;
  std::string included;
  std::string why;
};

std::vector<Found> ScanFile(const fs::path& root, const fs::path& path) {
  static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  const std::string file = fs::relative(path, root).generic_string();
  std::vector<Found> found;
  std::ifstream in(path);
  std::string text;
  std::smatch m;
  for (int line = 1; std::getline(in, text); ++line) {
    if (text.find("include") == std::string::npos || !std::regex_search(text, m, include)) continue;
    const std::string included = m[2];
    const bool local = m[1] == "\"" && fs::exists(path.parent_path() / included);
    if (auto why = Violation(file, included, local)) found.push_back({file, line, included, *why});
  }
  return found;
}

TEST(Layering, RulesReadIncludesTheWayTheyAreMeant) {
  struct Case {
    const char* file;
    const char* included;
    bool local;
    bool allowed;
  };
  const Case cases[] = {
      {"engine/core/World.cpp", "engine/core/World.h", false, true},
      {"engine/core/World.cpp", "kit/npc/NpcAI.h", false, false},
      {"engine/core/World.cpp", "game/frame/GameConst.h", false, false},
      {"engine/core/World.cpp", "sdk/ads/Ads.h", false, false},
      {"engine/core/World.cpp", "app/GameApp.h", false, false},
      {"engine/core/World.cpp", "platform/null/NullWindow.h", false, false},
      {"engine/core/World.cpp", "SDL.h", false, false},
      {"engine/core/World.cpp", "epoxy/gl.h", false, false},
      {"engine/core/World.cpp", "vector", false, true},
      {"engine/core/World.cpp", "nlohmann/json.hpp", false, true},
      {"engine/physics/Physics.cpp", "btBulletDynamicsCommon.h", false, true},
      {"engine/core/World.cpp", "btBulletDynamicsCommon.h", false, false},
      {"game/mission/Bomb.cpp", "LinearMath/btVector3.h", false, false},
      {"engine/prefs/Preferences.cpp", "sqlite3.h", false, true},
      {"game/data/ArchiveData.cpp", "sqlite3.h", false, false},
      {"engine/text/Font.cpp", "ft2build.h", false, true},
      {"kit/visual/GunModels.cpp", "ft2build.h", false, false},
      {"kit/npc/NpcAI.cpp", "engine/core/World.h", false, true},
      {"kit/npc/NpcAI.cpp", "game/frame/GameConst.h", false, false},
      {"sdk/ads/Ads.cpp", "game/services/AdIronSourcesManager.h", false, false},
      {"sdk/ads/Ads.cpp", "kit/npc/NpcAI.h", false, false},
      {"game/hud/UIFinish.cpp", "kit/shooter/PlayerController.h", false, true},
      {"game/hud/UIFinish.cpp", "sdk/ads/Ads.h", false, true},
      {"game/hud/UIFinish.cpp", "platform/sdl/SdlWindow.h", false, false},
      {"game/hud/UIFinish.cpp", "SDL2/SDL.h", false, false},
      {"game/hud/UIFinish.cpp", "GL/gl.h", false, false},
      {"game/hud/UIFinish.cpp", "AL/al.h", false, false},
      {"game/hud/UIFinish.cpp", "app/GameApp.h", false, false},
      {"platform/gl/GlRenderer.cpp", "epoxy/gl.h", false, true},
      {"platform/sdl/SdlWindow.cpp", "platform/gl/GlRenderer.h", false, true},
      {"platform/sdl/SdlWindow.cpp", "game/frame/GameConst.h", false, false},
      {"tools/synth/Catalog.cpp", "engine/audio/WavFile.h", false, true},
      {"tools/synth/Catalog.cpp", "platform/null/NullAudioDevice.h", false, false},
      {"app/GameApp.cpp", "platform/sdl/SdlWindow.h", false, true},
      {"app/GameApp.cpp", "tests/support/WorldFixture.h", false, false},
      {"tests/support/WorldFixture.h", "platform/null/NullAudioDevice.h", false, true},
      {"bench/BenchWindow.h", "platform/sdl/SdlWindow.h", false, true},
      // A header found next to the file is in the same layer, whatever its name.
      {"engine/core/World.cpp", "game/Thing.h", true, true},
      {"engine/core/World.cpp", "BuildPaths.h", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " includes " + c.included);
    EXPECT_EQ(Violation(c.file, c.included, c.local).has_value(), !c.allowed);
  }
}

TEST(Layering, NoIncludeCrossesALayerTheWrongWay) {
  const fs::path root = NF_SOURCE_DIR;
  std::vector<Found> found;
  int scanned = 0;
  for (std::string_view folder : kProjectFolders) {
    if (!fs::exists(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const auto ext = entry.path().extension();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".hpp")) continue;
      ++scanned;
      for (Found& f : ScanFile(root, entry.path())) found.push_back(std::move(f));
    }
  }
  // An empty scan (a wrong source folder) must not pass as a clean one.
  EXPECT_GT(scanned, 300);
  std::string report;
  for (const Found& f : found) {
    report +=
        f.file + ":" + std::to_string(f.line) + " includes " + f.included + ": " + f.why + "\n";
  }
  EXPECT_TRUE(found.empty()) << report;
}

}  // namespace
