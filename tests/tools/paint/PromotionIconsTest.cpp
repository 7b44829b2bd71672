// The maker's game icons: one per game of the built-in document, all different, and the page's
// half-size copies the same pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "BuildPaths.h"
#include "tests/e2e/GameRun.h"
#include "tools/paint/Catalog.h"

namespace {

using namespace tools::paint;

// Mean absolute difference of two same-sized pictures' colour channels, 0..255.
double IconDifference(const engine::Pixmap& a, const engine::Pixmap& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.rgba.size(); ++i)
    sum += std::abs(static_cast<int>(a.rgba[i]) - static_cast<int>(b.rgba[i]));
  return sum / static_cast<double>(a.rgba.size());
}

TEST(PromotionIcons, OneDistinctIconForEveryGameOfTheBuiltInDocument) {
  const auto doc = nlohmann::json::parse(
      e2e::ReadFile(std::string(NF_CONTENT_DIR) + "/Resources/HighlyPromotionLocalJson.txt"));
  std::set<std::string> wanted, painted;
  for (const auto& g : doc["AdContent"]) wanted.insert(g["GameTextureName"].get<std::string>());
  std::vector<engine::Pixmap> icons;
  for (int i = 0; i < PromotionIconCount(); ++i) {
    painted.insert(PromotionIconName(i) + ".png");
    icons.push_back(PaintPromotionIcon(i).ToPixmap());
    ASSERT_EQ(icons.back().width, 256);
    const engine::Pixmap half = PaintPromotionPageIcon(i).ToPixmap();
    ASSERT_EQ(half.width, 128);
    // The page's copy is the same picture: its centre pixel matches the big one's.
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(half.At(64, 64)[c], icons.back().At(128, 128)[c], 40);
    for (int j = 0; j < i; ++j)
      EXPECT_GT(
          IconDifference(icons[static_cast<std::size_t>(i)], icons[static_cast<std::size_t>(j)]),
          15.0)
          << PromotionIconName(i) << " and " << PromotionIconName(j);
  }
  EXPECT_EQ(painted, wanted);
}

}  // namespace
