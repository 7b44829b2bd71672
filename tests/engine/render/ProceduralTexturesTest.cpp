/*
 * Calls the Make...Texture functions and reads pixels back. Equal arguments must give equal bytes,
 * pattern features must land where the counts and widths put them, noise must tile, and extreme
 * arguments must still give a valid pixmap. Generators() puts the makers behind one signature that
 * takes a seed, so the repeatability test can loop over them; the other tests call the makers
 * directly.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <limits>
#include <string>

#include "engine/render/ProceduralTextures.h"

namespace engine {
namespace {

const glm::vec4 kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGrey{0.5f, 0.5f, 0.5f, 1};

bool IsColor(const Pixmap& img, int x, int y, glm::vec4 c) {
  const std::uint8_t* p = img.At(x, y);
  for (int i = 0; i < 4; ++i) {
    // Rounds the 0 to 1 channel to a byte and tolerates a difference of one: 0.5 becomes 128, so
    // 127 to 129 pass.
    if (std::abs(p[i] - static_cast<int>(c[i] * 255.0f + 0.5f)) > 1) return false;
  }
  return true;
}

struct Generator {
  std::string name;
  // Checker, stripe and grid ignore the seed; noise and brick pass it on.
  std::function<Pixmap(std::uint32_t seed)> make;
};

std::vector<Generator> Generators() {
  return {
      {"checker", [](std::uint32_t) { return MakeCheckerTexture(64, 4, kRed, kBlue); }},
      {"noise", [](std::uint32_t s) { return MakeNoiseTexture(64, 4, kRed, kBlue, s); }},
      {"brick", [](std::uint32_t s) { return MakeBrickTexture(64, 4, 2, kRed, kGrey, 0.1f, s); }},
      {"stripe", [](std::uint32_t) { return MakeStripeTexture(64, 4, kRed, kBlue); }},
      {"grid", [](std::uint32_t) { return MakeGridTexture(64, 4, kBlue, kRed, 2); }},
  };
}

TEST(ProceduralTextures, SameArgumentsSamePixels) {
  for (const Generator& g : Generators()) {
    SCOPED_TRACE(g.name);
    const Pixmap a = g.make(7), b = g.make(7);
    ASSERT_TRUE(a.Valid());
    EXPECT_EQ(a.width, 64);
    EXPECT_EQ(a.rgba, b.rgba);
  }
  // Guards against a noise maker that ignores its seed, which the loop above would accept.
  EXPECT_NE(MakeNoiseTexture(32, 4, kRed, kBlue, 1).rgba,
            MakeNoiseTexture(32, 4, kRed, kBlue, 2).rgba);
}

TEST(ProceduralTextures, PatternsLandWhereTheirParametersSay) {
  const Pixmap checker = MakeCheckerTexture(64, 4, kRed, kBlue);  // 16 px cells
  // Pixel 15 is the last of the first cell and 16 the first of the next. At (16, 16) both cell
  // numbers have gone up by one, so the colour is red again.
  EXPECT_TRUE(IsColor(checker, 0, 0, kRed));
  EXPECT_TRUE(IsColor(checker, 15, 15, kRed));
  EXPECT_TRUE(IsColor(checker, 16, 0, kBlue));
  EXPECT_TRUE(IsColor(checker, 16, 16, kRed));

  const Pixmap stripes = MakeStripeTexture(64, 4, kRed, kBlue);  // 8 px bands down
  EXPECT_TRUE(IsColor(stripes, 30, 0, kRed));
  EXPECT_TRUE(IsColor(stripes, 30, 8, kBlue));
  const Pixmap vertical = MakeStripeTexture(64, 4, kRed, kBlue, true);
  EXPECT_TRUE(IsColor(vertical, 8, 30, kBlue));

  const Pixmap grid = MakeGridTexture(64, 4, kBlue, kRed, 2);
  // Cells are 64 / 4 = 16 px and each starts with its 2 px line, so x = 0 and x = 17 are on lines
  // while (8, 8) is inside a cell.
  EXPECT_TRUE(IsColor(grid, 0, 7, kRed));
  EXPECT_TRUE(IsColor(grid, 17, 7, kRed));
  EXPECT_TRUE(IsColor(grid, 8, 8, kBlue));
  EXPECT_TRUE(IsColor(grid, 63, 63, kBlue));  // the next tile's line closes the cell

  const Pixmap brick = MakeBrickTexture(64, 4, 2, kRed, kGrey, 0.125f);  // 2 px joints
  // Four rows of 16 px hold two 32 px bricks each. Half a brick is 16 px, so in the second row (y
  // = 24) the vertical joint moves from x = 0 to x = 16.
  EXPECT_TRUE(IsColor(brick, 10, 0, kGrey));
  EXPECT_TRUE(IsColor(brick, 0, 8, kGrey));    // vertical joint in an even row
  EXPECT_FALSE(IsColor(brick, 0, 24, kGrey));  // odd rows are offset half a brick
  EXPECT_TRUE(IsColor(brick, 16, 24, kGrey));
}

TEST(ProceduralTextures, NoiseTilesAcrossItsEdges) {
  const Pixmap n = MakeNoiseTexture(64, 4, glm::vec4(0, 0, 0, 1), glm::vec4(1), 3, 3);
  // Across the wrap seam the step is no bigger than between neighbours inside.
  int worstInside = 0, worstSeam = 0;
  for (int y = 0; y < 64; ++y) {
    // Stops one short of the edge: the pair 63 and 0 is the seam and is measured separately.
    for (int x = 0; x + 1 < 64; ++x) {
      worstInside = std::max(worstInside, std::abs(n.At(x, y)[0] - n.At(x + 1, y)[0]));
    }
    worstSeam = std::max(worstSeam, std::abs(n.At(63, y)[0] - n.At(0, y)[0]));
    // Here y serves as the column, to compare the bottom row with the top one.
    worstSeam = std::max(worstSeam, std::abs(n.At(y, 63)[0] - n.At(y, 0)[0]));
  }
  EXPECT_LE(worstSeam, worstInside + 1);
}

TEST(ProceduralTextures, StrangeSizesAreClampedNotCrashed) {
  // Sizes below one become 1, and sizes above the limit become kMaxProceduralSize.
  EXPECT_EQ(MakeCheckerTexture(0, 0, kRed, kBlue).width, 1);
  EXPECT_EQ(MakeGridTexture(-5, -5, kRed, kBlue, -1).width, 1);
  EXPECT_EQ(MakeCheckerTexture(1 << 20, 1, kRed, kBlue).width, kMaxProceduralSize);
  // Huge counts must not overflow the band arithmetic.
  constexpr int kHuge = std::numeric_limits<int>::max();
  EXPECT_TRUE(MakeStripeTexture(8, kHuge, kRed, kBlue).Valid());
  EXPECT_TRUE(MakeNoiseTexture(16, kHuge, kRed, kBlue, 1, 8).Valid());
  EXPECT_TRUE(MakeBrickTexture(16, kHuge, kHuge, kRed, kGrey).Valid());
  EXPECT_TRUE(MakeGridTexture(16, kHuge, kRed, kBlue, kHuge).Valid());
  // NaN fails every ordered comparison, so it can slip through a plain range clamp. Only validity
  // is checked here, not the pixels.
  const Pixmap nanBrick = MakeBrickTexture(16, 2, 2, kRed, kGrey, NAN);
  EXPECT_TRUE(nanBrick.Valid());
}

}  // namespace
}  // namespace engine
