#pragma once
// Shared helpers for the text tests: reading a quad's bitmap back out of the atlas and
// capturing log warnings.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextTypes.h"
#include "tests/support/TempDir.h"

namespace engine::testing_text {

struct QuadBitmap {
  int w = 0;
  int h = 0;
  std::vector<std::uint8_t> pixels;
  int NonZero() const {
    int n = 0;
    for (std::uint8_t p : pixels) n += p != 0;
    return n;
  }
  bool operator==(const QuadBitmap&) const = default;
};

// The atlas pixels under a quad's UV rect (empty if the rect leaves the atlas).
inline QuadBitmap ReadQuad(const GlyphAtlas& atlas, const GlyphQuad& q) {
  const int x0 = static_cast<int>(std::lround(q.uvMin.x * atlas.Width()));
  const int y0 = static_cast<int>(std::lround(q.uvMin.y * atlas.Height()));
  const int x1 = static_cast<int>(std::lround(q.uvMax.x * atlas.Width()));
  const int y1 = static_cast<int>(std::lround(q.uvMax.y * atlas.Height()));
  QuadBitmap b;
  if (x0 < 0 || y0 < 0 || x1 > atlas.Width() || y1 > atlas.Height() || x1 <= x0 || y1 <= y0) {
    return b;
  }
  b.w = x1 - x0;
  b.h = y1 - y0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      b.pixels.push_back(atlas.Pixels()[static_cast<std::size_t>(y) * atlas.Width() + x]);
    }
  }
  return b;
}

// Collects warning lines while alive.
class WarningCapture {
 public:
  WarningCapture() {
    Log::SetObserver([this](Log::Level level, std::string_view text) {
      if (level != Log::Level::Info) lines.emplace_back(text);
    });
  }
  ~WarningCapture() { Log::SetObserver({}); }
  bool Contains(const std::string& part) const {
    for (const std::string& l : lines) {
      if (l.find(part) != std::string::npos) return true;
    }
    return false;
  }
  std::vector<std::string> lines;
};

// A fresh folder, removed afterwards unless the test failed.
class TempDir {
 public:
  explicit TempDir(const std::string& name) : _dir("nf-text-" + name), path(_dir.Path()) {}

 private:
  testsupport::TempDir _dir;

 public:
  std::filesystem::path path;
};

}  // namespace engine::testing_text
