#pragma once
// What every built-in surface must be: made once, square, a pattern, and tiling without a
// visible seam.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/TextureRegistry.h"
#include "engine/scene3d/TextureLibrary.h"

namespace testsupport {

inline void ExpectSurfaceTiles(const std::string& name) {
  using engine::TextureLibrary;
  SCOPED_TRACE(name);
  const engine::TextureId id = TextureLibrary::Instance().Find(name);
  ASSERT_NE(id, engine::kWhiteTexture);
  EXPECT_EQ(TextureLibrary::Instance().Find(name), id) << "made once";
  const engine::TextureData* t = engine::TextureRegistry::Global().Get(id);
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(t->width, t->height);
  const int n = t->width;
  auto px = [&](int x, int y, int c) {
    return static_cast<int>(t->pixels[(static_cast<std::size_t>(y) * n + x) * 4 + c]);
  };
  // Not flat anywhere in the picture (one column of vertical stripes is), and the seam
  // between the last and first column is no sharper than the texture's own steps.
  long inner = 0, seam = 0, spread = 0;
  for (int y = 0; y < n; ++y)
    for (int c = 0; c < 3; ++c) {
      inner += std::abs(px(n / 2, y, c) - px(n / 2 - 1, y, c));
      seam += std::abs(px(0, y, c) - px(n - 1, y, c));
      for (int x = 0; x < n; ++x) spread += std::abs(px(x, y, c) - px(0, 0, c));
    }
  EXPECT_GT(spread, n * n / 4) << "hardly a pattern";
  EXPECT_LE(seam, inner * 3 + n * 3);
}

}  // namespace testsupport
