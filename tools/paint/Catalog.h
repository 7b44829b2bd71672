#pragma once
// Every picture the painter makes: where it goes under the output folder, its name and the
// recipe that paints it. Names of numbered pictures carry two digits, so that sorting them by
// name keeps them in number order.
#include <functional>
#include <string>
#include <vector>

#include "tools/paint/Canvas.h"

namespace tools::paint {

struct Picture {
  std::string folder;  // "HeadSprite/HeadSprites"
  std::string name;    // file name without ".png"
  std::function<Canvas()> paint;
};

const std::vector<Picture>& Pictures();

// How many numbered head pictures there are, and head number n (1-based) painted.
int HeadCount();
Canvas PaintHead(int number);
Canvas PaintUnknownHead();

Canvas PaintRankMedal(int rank);  // 1 gold, 2 silver, 3 bronze
Canvas PaintHeadShotTitle();
Canvas PaintKillTitle();
Canvas PaintSpinner();
Canvas PaintPencil();
Canvas PaintCoin();
Canvas PaintTakenMark();
Canvas PaintVideoBadge();
Canvas PaintWheelSlot();
Canvas PaintWheelSlotFrame();
Canvas PaintWheelRing();
Canvas PaintPrizeGlow();
Canvas PaintDrawButton();
Canvas PaintStarHalf(bool left);
Canvas PaintStarEmpty();
// The maker's games: icon i (0-based) of PromotionIconCount(), its picture name, and the
// half-size copy the more-games page shows.
int PromotionIconCount();
std::string PromotionIconName(int index);
Canvas PaintPromotionIcon(int index);
Canvas PaintPromotionPageIcon(int index);

// Writes every picture under `outDir`; false when one could not be written.
bool PaintAll(const std::string& outDir);
// Writes the more-games page's pictures into `dir` (content/local_www/img is their home).
bool PaintPagePictures(const std::string& dir);

}  // namespace tools::paint
