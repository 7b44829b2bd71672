/*
 * Ties picture names and folders to the functions that paint them, and writes the results as PNG
 * files. Pictures builds the list once, holding recipes rather than pixels; PaintAll walks it,
 * running each recipe just before saving. PaintPagePictures bypasses the list and writes the
 * promotion page icons straight into one folder. Both writers carry on after a failure and report
 * it in their result.
 */
#include "tools/paint/Catalog.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace tools::paint {
namespace {

std::string TwoDigits(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

}  // namespace

const std::vector<Picture>& Pictures() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const std::vector<Picture> all = [] {
    std::vector<Picture> v;
    // The recipe captures n by value because it runs long after this loop has ended.
    for (int n = 1; n <= HeadCount(); ++n)
      v.push_back(
          {"HeadSprite/HeadSprites", "HeadSprite" + TwoDigits(n), [n] { return PaintHead(n); }});
    v.push_back({"HeadSprite/UnKnown", "Unknown", PaintUnknownHead});
    for (int r = 1; r <= 3; ++r)
      v.push_back(
          {"LeaderBoard/Rank", "Rank" + std::to_string(r), [r] { return PaintRankMedal(r); }});
    v.push_back({"LeaderBoard/LeaderBoardTitleImg", "HeadShot", PaintHeadShotTitle});
    v.push_back({"LeaderBoard/LeaderBoardTitleImg", "Kill", PaintKillTitle});
    v.push_back({"UIInterface/Icons", "Spinner", PaintSpinner});
    v.push_back({"UIInterface/Icons", "Pencil", PaintPencil});
    v.push_back({"UIInterface/DailyBonus", "Coin", PaintCoin});
    v.push_back({"UIInterface/DailyBonus", "Done", PaintTakenMark});
    v.push_back({"UIInterface/DailyBonus", "Video", PaintVideoBadge});
    v.push_back({"UIInterface/LuckDraw", "Slot", PaintWheelSlot});
    v.push_back({"UIInterface/LuckDraw", "SlotFrame", PaintWheelSlotFrame});
    v.push_back({"UIInterface/LuckDraw", "Ring", PaintWheelRing});
    v.push_back({"UIInterface/LuckDraw", "Glow", PaintPrizeGlow});
    v.push_back({"UIInterface/LuckDraw", "DrawButton", PaintDrawButton});
    v.push_back({"UIInterface/RateUs", "StarLeft", [] { return PaintStarHalf(true); }});
    v.push_back({"UIInterface/RateUs", "StarRight", [] { return PaintStarHalf(false); }});
    v.push_back({"UIInterface/RateUs", "StarEmpty", PaintStarEmpty});
    for (int i = 0; i < PromotionIconCount(); ++i)
      v.push_back(
          {"HighlyPromotionIcon", PromotionIconName(i), [i] { return PaintPromotionIcon(i); }});
    return v;
  }();
  return all;
}

bool PaintAll(const std::string& outDir) {
  namespace fs = std::filesystem;
  bool ok = true;
  for (const Picture& pic : Pictures()) {
    const fs::path dir = fs::path(outDir) / pic.folder;
    std::error_code ec;
    // The error_code form reports failure without throwing, and a folder that already exists is no
    // error.
    fs::create_directories(dir, ec);
    if (ec) {
      std::fprintf(stderr, "nf_paint: cannot make %s: %s\n", dir.string().c_str(),
                   ec.message().c_str());
      ok = false;
      continue;
    }
    // The save stands to the left of &&, so an earlier failure does not skip the remaining
    // pictures.
    ok = engine::SavePng((dir / (pic.name + ".png")).string(), pic.paint().ToPixmap()) && ok;
  }
  return ok;
}

bool PaintPagePictures(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // A failed folder makes the result false, but the saves below are still tried.
  bool ok = !ec;
  for (int i = 0; i < PromotionIconCount(); ++i)
    ok = engine::SavePng((std::filesystem::path(dir) / (PromotionIconName(i) + ".png")).string(),
                         PaintPromotionPageIcon(i).ToPixmap()) &&
         ok;
  return ok;
}

}  // namespace tools::paint
