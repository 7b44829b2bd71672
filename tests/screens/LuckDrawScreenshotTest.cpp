// The lucky draw and the rate-us prompt as a player sees them, in English, Simplified Chinese and
// Japanese: the highlight running round the wheel, the wheel at rest on the prize, the received
// panel over the dimmed window, and the stars of the prompt.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/render/Pixmap.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"

// A namespace of its own: the screenshot tests share a unity batch.
namespace luckdrawshots {

constexpr int kW = 1280, kH = 720;
// The canvases are laid out for 1334x750 and matched by width.
constexpr float kScale = 1280.0f / 1334.0f;

struct Shot {
  engine::Pixmap img;
  glm::ivec3 At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width) +
                           static_cast<std::size_t>(x)) *
                          4;
    return {img.rgba[i], img.rgba[i + 1], img.rgba[i + 2]};
  }
  int Count(int x0, int y0, int x1, int y1, glm::vec3 rgb, int tol = 40) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const glm::ivec3 p = At(x, y);
        const glm::ivec3 want(rgb * 255.0f);
        if (std::abs(p.r - want.r) < tol && std::abs(p.g - want.g) < tol &&
            std::abs(p.b - want.b) < tol)
          ++n;
      }
    return n;
  }
  int Differ(const Shot& o, int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += At(x, y) != o.At(x, y);
    return n;
  }
};

// Design pixels from the screen's centre (y up) to screen pixels.
glm::ivec2 Screen(float x, float y) {
  return {static_cast<int>(kW / 2.0f + x * kScale), static_cast<int>(kH / 2.0f - y * kScale)};
}

class LuckDrawScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display: ./test.sh starts Xvfb for these";
  }
  static std::string Tmp(const std::string& name) {
    return (testsupport::CurrentTestDir() / name).string();
  }
  static Shot Load(const std::string& file) {
    Shot s;
    EXPECT_TRUE(engine::LoadPng(file, s.img)) << file;
    EXPECT_EQ(s.img.width, kW);
    return s;
  }
};

const glm::vec3 kTitleRed{0.65f, 0.15f, 0.15f};
const glm::vec3 kPanelBrown{0.16f, 0.12f, 0.1f};
const glm::vec3 kStarGold{1.0f, 0.86f, 0.42f};
const glm::vec3 kStarGrey{0.32f, 0.34f, 0.38f};

// English plays a whole draw; the other languages open the same windows.
TEST_F(LuckDrawScreens, TheWheelTurnsStopsAndShowsThePrizeAndThePromptShowsItsStars) {
  const char* languages[] = {"English", "ChineseSimplified", "Japanese"};
  std::vector<std::array<Shot, 2>> titles;  // the lucky draw turning, the prompt
  for (const char* language : languages) {
    SCOPED_TRACE(language);
    const std::string lang(language);
    const bool whole = lang == "English";
    const std::string turning = Tmp(lang + "-turning.png"), later = Tmp(lang + "-later.png"),
                      received = Tmp(lang + "-received.png"), stopped = Tmp(lang + "-stopped.png"),
                      rate = Tmp(lang + "-rateus.png");
    std::string script =
        "wait-scene Start 20\nwait 0.5\nclick BottomGrid/Button_LuckDraw\n"
        "wait-object LuckDrawPlane 2\nwait 0.3\nclick CommonLuckDraw/Button_LuckDraw\n"
        "wait 5\nscreenshot ";
    script += turning;
    script += "\nwait 0.25\nscreenshot ";
    script += later;
    script += "\n";
    if (whole) {
      script += "wait-object RecieveReward/Text_Close 40\nwait 0.4\nscreenshot ";
      script += received;
      script += "\nclick Button_CloseGift\nscreenshot ";
      script += stopped;
      script += "\nwait 0.2\nclick LuckDrawPlane/Frame/Button_Close\n";
    }
    script += "wait 0.3\nclick ButtonRate\nwait 0.3\nclick Stars/Star7\nwait 0.2\nscreenshot ";
    script += rate;
    script += "\nquit\n";
    auto run = e2e::RunGame(script, {"--window", "1280x720", "--seed", "3", "--lang", lang}, "",
                            /*headless=*/false);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    Shot t = Load(turning), l = Load(later), p = Load(rate);
    if (t.img.width != kW) return;

    // The window's red title bar, and the highlight moving on round the ring meanwhile.
    const glm::ivec2 bar = Screen(-300, 300 - 40);
    EXPECT_GT(t.Count(bar.x, bar.y - 5, bar.x + 100, bar.y + 5, kTitleRed, 25), 900);
    const glm::ivec2 ringMin = Screen(-260, 220), ringMax = Screen(260, -300);
    EXPECT_GT(t.Differ(l, ringMin.x, ringMin.y, ringMax.x, ringMax.y), 2000);
    if (whole) {
      Shot r = Load(received), s = Load(stopped);
      // The received panel: a brown box in the middle over the dimmed window; at rest the same
      // window with the panel gone.
      const glm::ivec2 panelMin = Screen(-240, 210), panelMax = Screen(240, -150);
      const int panelArea = (panelMax.x - panelMin.x) * (panelMax.y - panelMin.y);
      EXPECT_GT(r.Count(panelMin.x, panelMin.y, panelMax.x, panelMax.y, kPanelBrown, 12),
                panelArea / 3);
      EXPECT_GT(r.Differ(s, panelMin.x, panelMin.y, panelMax.x, panelMax.y), panelArea / 2);
      EXPECT_GT(s.Count(bar.x, bar.y - 5, bar.x + 100, bar.y + 5, kTitleRed, 25), 900);
      EXPECT_LT(r.At(bar.x, bar.y).r, s.At(bar.x, bar.y).r / 2);
    }

    // Four stars of five filled: gold on the left four, the fifth left grey.
    const glm::ivec2 filled = Screen(-250, 50), filledEnd = Screen(150, -50);
    const glm::ivec2 fifth = Screen(150, 50), fifthEnd = Screen(250, -50);
    EXPECT_GT(p.Count(filled.x, filled.y, filledEnd.x, filledEnd.y, kStarGold, 60), 4 * 1200);
    EXPECT_LT(p.Count(fifth.x, fifth.y, fifthEnd.x, fifthEnd.y, kStarGold, 60), 50);
    EXPECT_GT(p.Count(fifth.x, fifth.y, fifthEnd.x, fifthEnd.y, kStarGrey, 20), 600);
    titles.push_back({std::move(t), std::move(p)});
  }
  // Each language writes its own titles.
  const glm::ivec2 title = Screen(-200, 290), titleEnd = Screen(200, 230);
  const glm::ivec2 prompt = Screen(-300, 190), promptEnd = Screen(300, 120);
  for (std::size_t a = 0; a < titles.size(); ++a)
    for (std::size_t b = a + 1; b < titles.size(); ++b) {
      SCOPED_TRACE(std::string(languages[a]) + " / " + languages[b]);
      EXPECT_GT(titles[a][0].Differ(titles[b][0], title.x, title.y, titleEnd.x, titleEnd.y), 300);
      EXPECT_GT(titles[a][1].Differ(titles[b][1], prompt.x, prompt.y, promptEnd.x, promptEnd.y),
                300);
    }
}

}  // namespace luckdrawshots
