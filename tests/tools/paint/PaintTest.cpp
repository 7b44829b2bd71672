// The picture painter: what the game looks up is written, the heads are told apart at a
// glance, numbered names sort in number order, and two runs write the same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/Pixmap.h"
#include "tests/support/TempDir.h"
#include "tools/paint/Catalog.h"

namespace tools::paint {
namespace {

namespace fs = std::filesystem;

// Mean difference of two pictures of the same size, 0..255 a channel.
double Difference(const engine::Pixmap& a, const engine::Pixmap& b) {
  double sum = 0;
  // Alpha counts as a channel here, so a change of outline adds to the difference as well as a
  // change of colour. The loop runs over a's bytes, so b must be at least as large.
  for (std::size_t i = 0; i < a.rgba.size(); ++i)
    sum += std::abs(static_cast<int>(a.rgba[i]) - static_cast<int>(b.rgba[i]));
  return sum / static_cast<double>(a.rgba.size());
}

// Share of pixels that are drawn (alpha above half).
double Covered(const engine::Pixmap& img) {
  std::size_t n = 0;
  // Index 3 is the first pixel's alpha in RGBA order, and steps of 4 visit one alpha byte per
  // pixel.
  for (std::size_t i = 3; i < img.rgba.size(); i += 4) n += img.rgba[i] > 128;
  return static_cast<double>(n) / static_cast<double>(img.rgba.size() / 4);
}

TEST(Paint, WritesEveryPictureTheGameLooksUp) {
  testsupport::TempDir out("nf-paint");
  ASSERT_TRUE(PaintAll(out.String()));
  std::vector<std::string> want = {"HeadSprite/UnKnown/Unknown",
                                   "LeaderBoard/Rank/Rank1",
                                   "LeaderBoard/Rank/Rank2",
                                   "LeaderBoard/Rank/Rank3",
                                   "LeaderBoard/LeaderBoardTitleImg/HeadShot",
                                   "LeaderBoard/LeaderBoardTitleImg/Kill",
                                   "UIInterface/Icons/Spinner",
                                   "UIInterface/Icons/Pencil",
                                   "UIInterface/DailyBonus/Coin",
                                   "UIInterface/DailyBonus/Done",
                                   "UIInterface/DailyBonus/Video",
                                   "UIInterface/LuckDraw/Slot",
                                   "UIInterface/LuckDraw/SlotFrame",
                                   "UIInterface/LuckDraw/Ring",
                                   "UIInterface/LuckDraw/Glow",
                                   "UIInterface/LuckDraw/DrawButton",
                                   "UIInterface/RateUs/StarLeft",
                                   "UIInterface/RateUs/StarRight",
                                   "UIInterface/RateUs/StarEmpty"};
  // At least 12 heads means there are both one-digit and two-digit names, without which the sort
  // check below would prove little.
  ASSERT_GE(HeadCount(), 12);
  std::vector<std::string> heads;
  for (int n = 1; n <= HeadCount(); ++n) {
    // The padding is what makes name order equal number order: "HeadSprite02" sorts before
    // "HeadSprite10", but "HeadSprite2" would sort after it. Two digits are enough up to 99 heads;
    // "HeadSprite100" would sort before "HeadSprite11".
    const std::string name = (n < 10 ? "HeadSprite0" : "HeadSprite") + std::to_string(n);
    want.push_back("HeadSprite/HeadSprites/" + name);
    heads.push_back(name);
  }
  for (const auto& path : want) {
    engine::Pixmap img;
    // Loading is asserted, so the test stops at the first picture that is missing or unreadable,
    // while a nearly empty one is reported and the loop goes on.
    ASSERT_TRUE(engine::LoadPng((out / (path + ".png")).string(), img)) << path;
    EXPECT_GT(Covered(img), 0.05) << path << " is drawn";
  }
  // The picker numbers heads by their place in the name-sorted folder.
  std::vector<std::string> listed;
  for (auto& e : fs::directory_iterator(out / "HeadSprite/HeadSprites"))
    listed.push_back(e.path().stem().string());
  // directory_iterator gives entries in no set order, so the names are sorted first. Comparing the
  // whole list also catches an extra file in the folder.
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, heads);
}

TEST(Paint, HeadsAreAllDifferentAndFillTheirBadge) {
  std::vector<engine::Pixmap> heads;
  for (int n = 1; n <= HeadCount(); ++n) heads.push_back(PaintHead(n).ToPixmap());
  // The unknown head goes last, so in the messages below it appears as number HeadCount() + 1.
  heads.push_back(PaintUnknownHead().ToPixmap());
  for (std::size_t i = 0; i < heads.size(); ++i) {
    // Equal sizes are asserted before Difference is called, which relies on them.
    ASSERT_EQ(heads[i].width, 128);
    ASSERT_EQ(heads[i].height, 128);
    // A round badge: about pi/4 of the square, the corners left clear.
    EXPECT_NEAR(Covered(heads[i]), 0.75, 0.06) << "head " << i + 1;
    EXPECT_EQ(heads[i].At(2, 2)[3], 0) << "head " << i + 1;
    // Compares with earlier heads only, so each pair is checked once and none with itself.
    for (std::size_t j = 0; j < i; ++j)
      EXPECT_GT(Difference(heads[i], heads[j]), 8.0) << "heads " << j + 1 << " and " << i + 1;
  }
  // Gives the pairs 2-1, 3-1 and 3-2.
  for (int r = 1; r <= 3; ++r)
    for (int s = 1; s < r; ++s)
      EXPECT_GT(Difference(PaintRankMedal(r).ToPixmap(), PaintRankMedal(s).ToPixmap()), 10.0)
          << "medals " << s << " and " << r;
}

TEST(Paint, TwoRunsWriteTheSameBytes) {
  testsupport::TempDir a("nf-paint-a"), b("nf-paint-b");
  ASSERT_TRUE(PaintAll(a.String()));
  ASSERT_TRUE(PaintAll(b.String()));
  // Goes by the catalogue's own list, not a fixed one, so a newly added picture is covered without
  // touching this test.
  for (const Picture& pic : Pictures()) {
    const std::string rel = pic.folder + "/" + pic.name + ".png";
    std::ifstream fa(a / rel, std::ios::binary), fb(b / rel, std::ios::binary);
    const std::string da((std::istreambuf_iterator<char>(fa)), {}),
        db((std::istreambuf_iterator<char>(fb)), {});
    // A file that cannot be opened reads as empty, and two empty strings are equal, so without
    // this check a picture missing from both runs would pass.
    EXPECT_FALSE(da.empty()) << rel;
    EXPECT_EQ(da, db) << rel;
  }
}

}  // namespace
}  // namespace tools::paint
