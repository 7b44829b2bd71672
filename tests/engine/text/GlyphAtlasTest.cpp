/*
 * Checks the packing of small single-channel images into one growing atlas. Add places an image
 * and returns its rect, or nothing if it is refused; the atlas grows up to its maximum size, and
 * Reset empties it for a new start. Images are filled with one known value, so reading a rect back
 * reveals overwriting or lost pixels. Version moves when an image is added, and Epoch when growth
 * or a reset makes earlier texture coordinates useless.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

// A w x h image whose every pixel is `value`.
std::vector<std::uint8_t> Solid(int w, int h, std::uint8_t value) {
  return std::vector<std::uint8_t>(static_cast<std::size_t>(w * h), value);
}

bool Overlap(const AtlasRect& a, const AtlasRect& b) {
  // Rects are half-open, so touching edges do not overlap: one from x = 1 with width 10 ends
  // before x = 11, where the next may begin.
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Every pixel of the rect equals value.
bool Holds(const GlyphAtlas& atlas, const AtlasRect& r, std::uint8_t value) {
  for (int y = r.y; y < r.y + r.h; ++y) {
    for (int x = r.x; x < r.x + r.w; ++x) {
      if (atlas.Pixels()[static_cast<std::size_t>(y) * atlas.Width() + x] != value) return false;
    }
  }
  return true;
}

TEST(GlyphAtlas, PacksDisjointRectsAndCopiesPixels) {
  GlyphAtlas atlas(64, 64);
  std::vector<AtlasRect> rects;
  const int sizes[][2] = {{10, 12}, {5, 5}, {20, 8}, {7, 12}, {30, 3}, {12, 12}};
  for (int i = 0; i < 6; ++i) {
    const int w = sizes[i][0], h = sizes[i][1];
    // Each image gets its own value, 10 to 15, so pixels from a neighbour cannot pass for its own.
    const auto img = Solid(w, h, static_cast<std::uint8_t>(10 + i));
    const std::uint64_t before = atlas.Version();
    auto r = atlas.Add(w, h, img.data(), w);
    ASSERT_TRUE(r) << i;
    EXPECT_GT(atlas.Version(), before);
    EXPECT_EQ(r->w, w);
    EXPECT_EQ(r->h, h);
    EXPECT_GE(r->x, 1);  // gutter on the border too
    EXPECT_GE(r->y, 1);
    EXPECT_LE(r->x + w, atlas.Width());
    EXPECT_LE(r->y + h, atlas.Height());
    for (const AtlasRect& o : rects) EXPECT_FALSE(Overlap(*r, o)) << i;
    rects.push_back(*r);
  }
  // The pixels are compared after all six images are in, so damage done by a later Add to an
  // earlier rect shows up.
  for (int i = 0; i < 6; ++i)
    EXPECT_TRUE(Holds(atlas, rects[i], static_cast<std::uint8_t>(10 + i)));
}

TEST(GlyphAtlas, HonoursSourcePitch) {
  GlyphAtlas atlas(32, 32);
  // 2x2 image stored with 4-byte rows; the padding bytes must not be copied.
  const std::uint8_t src[] = {1, 2, 99, 99, 3, 4, 99, 99};
  auto r = atlas.Add(2, 2, src, 4);
  ASSERT_TRUE(r);
  const auto& px = atlas.Pixels();
  const auto at = [&](int x, int y) { return px[static_cast<std::size_t>(y) * atlas.Width() + x]; };
  EXPECT_EQ(at(r->x, r->y), 1);
  EXPECT_EQ(at(r->x + 1, r->y), 2);
  EXPECT_EQ(at(r->x, r->y + 1), 3);
  EXPECT_EQ(at(r->x + 1, r->y + 1), 4);
  // The pixel to the right of the image belongs to the gutter and must stay 0; a 99 here would
  // mean that row padding was copied.
  EXPECT_EQ(at(r->x + 2, r->y), 0);
}

TEST(GlyphAtlas, GrowsKeepingPixelsThenRefusesAtMax) {
  GlyphAtlas atlas(32, 64);
  const auto img = Solid(14, 14, 200);
  std::vector<AtlasRect> rects;
  const std::uint64_t epoch = atlas.Epoch();
  // The loop ends with the Add that widens the atlas, so `rects` holds images placed before the
  // growth and one placed by it.
  while (atlas.Width() == 32) {
    auto r = atlas.Add(14, 14, img.data(), 14);
    ASSERT_TRUE(r);
    rects.push_back(*r);
  }
  EXPECT_EQ(atlas.Width(), 64);
  EXPECT_EQ(atlas.Height(), 64);
  // Growth changes normalised coordinates even if the pixels stay put: x = 16 is u = 0.5 in a
  // width of 32 but 0.25 in 64.
  EXPECT_GT(atlas.Epoch(), epoch);
  EXPECT_EQ(atlas.Pixels().size(), 64u * 64u);
  for (const AtlasRect& r : rects) EXPECT_TRUE(Holds(atlas, r, 200));
  // Fill the largest size; then it says no instead of overwriting.
  while (atlas.Add(14, 14, img.data(), 14)) {
  }
  EXPECT_EQ(atlas.Width(), 64);
  // A full atlas refuses and leaves the reset to its caller, since a reset would wipe images still
  // in use.
  EXPECT_EQ(atlas.ResetCount(), 0u);
  for (const AtlasRect& r : rects) EXPECT_TRUE(Holds(atlas, r, 200));
}

TEST(GlyphAtlas, ResetEmptiesAndAcceptsAgain) {
  GlyphAtlas atlas(32, 32);
  const auto img = Solid(20, 20, 7);
  ASSERT_TRUE(atlas.Add(20, 20, img.data(), 20));
  // Two images of 20 need 40 pixels side by side or stacked, and this atlas may not grow beyond
  // 32.
  EXPECT_FALSE(atlas.Add(20, 20, img.data(), 20));
  const std::uint64_t epoch = atlas.Epoch();
  atlas.Reset();
  EXPECT_EQ(atlas.ResetCount(), 1u);
  EXPECT_GT(atlas.Epoch(), epoch);
  for (std::uint8_t p : atlas.Pixels()) ASSERT_EQ(p, 0);
  EXPECT_TRUE(atlas.Add(20, 20, img.data(), 20));
}

TEST(GlyphAtlas, RejectsBadImages) {
  GlyphAtlas atlas(32, 64);
  const auto img = Solid(70, 4, 1);
  const std::uint64_t version = atlas.Version();
  EXPECT_FALSE(atlas.Add(0, 4, img.data(), 70));
  EXPECT_FALSE(atlas.Add(4, -1, img.data(), 70));
  EXPECT_FALSE(atlas.Add(4, 4, nullptr, 4));
  EXPECT_FALSE(atlas.Add(4, 4, img.data(), 3));  // pitch shorter than a row
  // The width of 70 is beyond the maximum of 64, so the answer is no even for an empty atlas.
  EXPECT_FALSE(atlas.CanEverFit(70, 4));
  EXPECT_FALSE(atlas.Add(70, 4, img.data(), 70));
  // A refused image leaves the version alone, so nobody is told of a change that did not happen.
  EXPECT_EQ(atlas.Version(), version);
  EXPECT_EQ(atlas.Width(), 32);  // did not grow for an image it can never hold
}

}  // namespace
}  // namespace engine
