// The daily reward as a person sees it, in the game's English, Simplified Chinese and Japanese:
// the calendar at its first opening and five days on (taken mark, ready frames, prize pictures)
// and the received window, drawn by the windowed game under the X display.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/render/Pixmap.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/StoppedClock.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kDailyW = 1280, kDailyH = 720;
// Layouts are made for 1334x750 and matched by width.
constexpr float kDailyScale = 1280.0f / 1334.0f;

struct DailyShot {
  engine::Pixmap img;
  glm::ivec3 At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width) +
                           static_cast<std::size_t>(x)) *
                          4;
    return {img.rgba[i], img.rgba[i + 1], img.rgba[i + 2]};
  }
  // Pixels in the box that pass `test`.
  template <class F>
  int Count(glm::ivec2 lo, glm::ivec2 hi, F test) const {
    int n = 0;
    for (int y = lo.y; y < hi.y; ++y)
      for (int x = lo.x; x < hi.x; ++x) n += test(At(x, y)) ? 1 : 0;
    return n;
  }
};

bool DailyGold(glm::ivec3 p) { return p.r > 200 && p.g > 150 && p.g < 235 && p.b < 120; }
bool DailyCheckGreen(glm::ivec3 p) { return p.g > 130 && p.r < 70 && p.b < 110; }
bool DailyLight(glm::ivec3 p) { return p.r > 200 && p.g > 190 && p.b > 140; }

// A day cell's box on the screen: the calendar's 1124x666 frame is centred; days 1-4 stand in
// the first row, 5, 6 and the wide 7 in the second.
struct DailyBox {
  glm::ivec2 lo, hi;
};
DailyBox DailyCell(int day) {
  const float frameLeft = 1334.0f / 2 - 1124.0f / 2, frameTop = 750.0f / 2 - 666.0f / 2;
  const int column = day <= 4 ? day - 1 : day - 5;
  const float x = frameLeft + 26 + static_cast<float>(column) * 272;
  const float y = frameTop + (day <= 4 ? 98 : 324);
  const float w = day == 7 ? 528 : 256;
  auto px = [](float v) { return static_cast<int>(v * kDailyScale); };
  return {{px(x), px(y)}, {px(x + w), px(y + 210)}};
}
// A strip just inside the cell's edge, where the gold ready frame shows.
DailyBox DailyCellEdge(const DailyBox& cell) {
  return {{cell.lo.x + 1, cell.lo.y + 60}, {cell.lo.x + 4, cell.hi.y - 20}};
}

class DailyRewardScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display: ./test.sh starts Xvfb for these";
  }
  static std::string Tmp(const std::string& name) {
    return (testsupport::CurrentTestDir() / name).string();
  }
  static DailyShot Load(const std::string& file) {
    DailyShot s;
    EXPECT_TRUE(engine::LoadPng(file, s.img)) << file;
    EXPECT_EQ(s.img.width, kDailyW);
    EXPECT_EQ(s.img.height, kDailyH);
    return s;
  }
};

TEST_F(DailyRewardScreens, TheCalendarAndTheReceivedWindowInThreeLanguages) {
  const char* languages[] = {"English", "Chinese", "Japanese"};
  std::vector<DailyShot> titles;
  for (const char* language : languages) {
    SCOPED_TRACE(language);
    const std::string day1 = Tmp(std::string("calendar-day1-") + language + ".png");
    const std::string day5 = Tmp(std::string("calendar-day5-") + language + ".png");
    const std::string received = Tmp(std::string("received-") + language + ".png");
    const auto at = testsupport::Utc(2030, 3, 14, 18);
    const auto offset =
        std::chrono::duration_cast<std::chrono::seconds>(at - std::chrono::system_clock::now())
            .count() +
        1;
    std::string script =
        "wait-scene Start 20\n"
        "wait 0.5\n"
        "click DailyBonus\n"
        "wait-object SignPlane 2\n"
        "wait 0.2\n";
    script += "screenshot " + day1 + "\n";
    script +=
        "click Button_Collect\n"
        "wait 0.8\n";
    script += "screenshot " + received + "\n";
    script +=
        "click Button_CloseReceived\n"
        "wait 0.2\n"
        "advance-clock 345600\n"
        "click DailyBonus\n"
        "wait-object SignPlane 2\n"
        "wait 0.2\n";
    script += "screenshot " + day5 + "\n";
    script += "wait 0.2\nquit\n";
    auto run = e2e::RunGame(script,
                            {"--window", "1280x720", "--lang", language, "--timezone", "UTC",
                             "--clock-offset", std::to_string(offset)},
                            "", /*headless=*/false);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    DailyShot first = Load(day1), fifth = Load(day5), got = Load(received);
    if (first.img.width != kDailyW) return;

    // First opening: day 1 framed in gold, the others not; coins drawn on the coin days, no marks.
    EXPECT_GT(
        first.Count(DailyCellEdge(DailyCell(1)).lo, DailyCellEdge(DailyCell(1)).hi, DailyGold),
        300);
    for (int day : {2, 3, 6, 7})
      EXPECT_LT(first.Count(DailyCellEdge(DailyCell(day)).lo, DailyCellEdge(DailyCell(day)).hi,
                            DailyGold),
                10)
          << day;
    for (int day : {1, 3, 4, 5, 6})
      EXPECT_GT(first.Count(DailyCell(day).lo, DailyCell(day).hi, DailyGold), 1500)
          << "coin of day " << day;
    for (int day = 1; day <= 7; ++day)
      EXPECT_LT(first.Count(DailyCell(day).lo, DailyCell(day).hi, DailyCheckGreen), 50) << day;

    // Five days on: day 1 carries its green mark, days 2-5 are framed, day 6 is not yet.
    EXPECT_GT(fifth.Count(DailyCell(1).lo, DailyCell(1).hi, DailyCheckGreen), 1500);
    for (int day : {2, 3, 4, 5})
      EXPECT_GT(fifth.Count(DailyCellEdge(DailyCell(day)).lo, DailyCellEdge(DailyCell(day)).hi,
                            DailyGold),
                300)
          << day;
    EXPECT_LT(
        fifth.Count(DailyCellEdge(DailyCell(6)).lo, DailyCellEdge(DailyCell(6)).hi, DailyGold), 10);

    // The received window: a coin in the middle of its card and the amount under it in gold.
    EXPECT_GT(got.Count({kDailyW / 2 - 80, kDailyH / 2 - 110}, {kDailyW / 2 + 80, kDailyH / 2 + 40},
                        DailyGold),
              6000);
    EXPECT_GT(got.Count({kDailyW / 2 - 200, kDailyH / 2 + 50},
                        {kDailyW / 2 + 200, kDailyH / 2 + 110}, DailyGold),
              400);
    // The title's glyphs are drawn.
    EXPECT_GT(first.Count({kDailyW / 2 - 300, 50}, {kDailyW / 2 + 300, 110}, DailyLight), 400);
    titles.push_back(std::move(first));
  }
  // Each language has its own title: missing glyphs would draw the same boxes.
  if (titles.size() != 3) return;
  auto differ = [](const DailyShot& a, const DailyShot& b) {
    int n = 0;
    for (int y = 50; y < 110; ++y)
      for (int x = kDailyW / 2 - 300; x < kDailyW / 2 + 300; ++x) n += a.At(x, y) != b.At(x, y);
    return n;
  };
  EXPECT_GT(differ(titles[0], titles[1]), 300);
  EXPECT_GT(differ(titles[1], titles[2]), 300);
}

}  // namespace
