// What a person sees: the real game in a window under the X display (the
// test command starts Xvfb), screenshots read back and checked pixel by pixel.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <glm/glm.hpp>

#include "engine/render/Pixmap.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

constexpr int kW = 1280, kH = 720;
// The canvases are laid out for 1334x750 and matched by width.
constexpr float kScale = 1280.0f / 1334.0f;

struct Shot {
  engine::Pixmap img;
  glm::u8vec4 At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width) +
                           static_cast<std::size_t>(x)) *
                          4;
    return {img.rgba[i], img.rgba[i + 1], img.rgba[i + 2], img.rgba[i + 3]};
  }
  // Pixels in a box close to a colour.
  int Count(int x0, int y0, int x1, int y1, glm::vec3 rgb, int tol = 40) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        auto p = At(x, y);
        if (std::abs(p.r - rgb.r * 255) < tol && std::abs(p.g - rgb.g * 255) < tol &&
            std::abs(p.b - rgb.b * 255) < tol)
          ++n;
      }
    return n;
  }
  bool Near(int x, int y, glm::vec3 rgb, int tol = 40) const {
    return Count(x, y, x + 1, y + 1, rgb, tol) == 1;
  }
};

class Screens : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display: ./test.sh starts Xvfb for these";
  }
  // Runs the windowed game with a script; returns the screenshots it named.
  e2e::GameRun Run(const std::string& script, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"--window", "1280x720"};
    args.insert(args.end(), extra.begin(), extra.end());
    return e2e::RunGame(script, args, "", /*headless=*/false);
  }
  static Shot Load(const std::string& file) {
    Shot s;
    EXPECT_TRUE(engine::LoadPng(file, s.img)) << file;
    EXPECT_EQ(s.img.width, kW);
    EXPECT_EQ(s.img.height, kH);
    return s;
  }
  static std::string Tmp(const std::string& name) {
    return (testsupport::CurrentTestDir() / name).string();
  }
};

const glm::vec3 kMarker{0.95f, 0.68f, 0.2f};
const glm::vec3 kBar{0.18f, 0.2f, 0.22f};
const glm::vec3 kGold{0.93f, 0.86f, 0.55f};

TEST_F(Screens, SplashMarkerStandsWhereTheLoadHasGotTo) {
  const std::string file = Tmp("splash.png");
  auto run = Run("", {"--screenshot-at", "3:" + file, "--quit-after", "3.3"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  Shot s = Load(file);
  if (s.img.width != kW) return;
  // Bar: 666 wide, centred, its lower edge 110 above the bottom, 22 high. At 3 s the marker shows
  // 0.9 (load held back) x 3/10 (time share) of it.
  const float barLeft = kW / 2.0f - 333.0f * kScale;
  const int y = static_cast<int>(kH - (110.0f + 11.0f) * kScale);
  const float edge = barLeft + 666.0f * 0.9f * 0.3f * kScale;
  int firstBar = -1, lastMarker = -1;
  for (int x = static_cast<int>(barLeft) + 2; x < kW / 2 + 300; ++x) {
    if (s.Near(x, y, kMarker)) lastMarker = x;
    if (firstBar < 0 && s.Near(x, y, kBar, 20)) firstBar = x;
  }
  // The picture may lag the clock by a frame or two (under a pixel each).
  EXPECT_NEAR(lastMarker, edge, 4.0) << "marker's right edge";
  EXPECT_NEAR(firstBar, edge, 4.0) << "bar starts after the marker";
  // The title is drawn in gold over the stripe.
  EXPECT_GT(s.Count(300, 200, 980, 330, kGold), 2000);
}

TEST_F(Screens, MenuWindowsOnEachLayerAndAToast) {
  const std::string menu = Tmp("menu.png"), stack = Tmp("stack.png"), popup = Tmp("popup.png"),
                    toast = Tmp("toast.png"), gone = Tmp("gone.png");
  // Straight to the menu: the splash has its own test.
  auto run = Run("load-scene Start\nwait-scene Start 5\nwait 0.5\nscreenshot " + menu +
                 "\nopen-window ShopPlane\nopen-window Setting\nwait 0.2\nscreenshot " + stack +
                 "\nopen-popup LuckDrawPlane\nwait 0.2\nscreenshot " + popup +
                 "\ntoast Welcome to the front\nwait 0.5\nscreenshot " + toast +
                 "\nwait 2\nscreenshot " + gone + "\nwait 0.2\nquit\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  Shot m = Load(menu), st = Load(stack), p = Load(popup), t = Load(toast), g = Load(gone);
  if (m.img.width != kW) return;
  // Menu: the title screen in gold on the dark green background.
  EXPECT_GT(m.Count(300, 120, 980, 260, kGold), 2000);
  EXPECT_TRUE(m.Near(20, 20, {0.07f, 0.1f, 0.09f}, 12));
  // The settings window (front layer) covers the shop (back layer): its blue title bar shows.
  const int titleY = kH / 2 - static_cast<int>((300 - 40) * kScale);
  EXPECT_TRUE(st.Near(kW / 2 - 200, titleY, {0.2f, 0.3f, 0.6f}, 25)) << "settings title bar";
  // Two dimming panels now lie over the menu background.
  EXPECT_LT(st.At(20, 20).g, m.At(20, 20).g);
  // The lucky draw pop-up sits above both, its red title bar on top.
  EXPECT_TRUE(t.Near(kW / 2 - 200, titleY, {0.65f, 0.15f, 0.15f}, 25)) << "pop-up title bar";
  // The toast: a dark box with light text in the middle of the screen for 2 s; then the pop-up
  // under it shows as it did before. Counted inside the wheel's hub, clear of the prize slots
  // whose highlight moves meanwhile.
  auto toastInk = [](const Shot& s) {
    return s.Count(kW / 2 - 120, kH / 2 - 30, kW / 2 + 120, kH / 2 + 30, {1.0f, 0.92f, 0.6f}, 60);
  };
  EXPECT_GT(toastInk(t), toastInk(p) + 150);
  EXPECT_LT(std::abs(toastInk(g) - toastInk(p)), 20);
}

TEST_F(Screens, TextInEnglishChineseAndJapaneseHasRealGlyphs) {
  struct Case {
    const char* name;
    const char* text;
  } cases[] = {{"en", "Hold the line"},
               {"zh", "坚守阵地前进"},
               {"ja", "前線を守れよ"},
               {"zh2", "简体中文测试"}};
  std::string script = "load-scene Start\nwait-scene Start 5\n";
  std::vector<std::string> files;
  for (auto& c : cases) {
    files.push_back(Tmp(std::string("text-") + c.name + ".png"));
    // Each toast lives 2 s; the next starts once it is gone.
    script +=
        std::string("toast ") + c.text + "\nwait 0.3\nscreenshot " + files.back() + "\nwait 2\n";
  }
  auto run = Run(script + "quit\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::vector<Shot> shots;
  for (auto& f : files) shots.push_back(Load(f));
  auto ink = [](const Shot& s) {
    return s.Count(kW / 2 - 330, kH / 2 - 35, kW / 2 + 330, kH / 2 + 35, {1.0f, 0.92f, 0.6f}, 60);
  };
  for (std::size_t i = 0; i < shots.size(); ++i) EXPECT_GT(ink(shots[i]), 150) << cases[i].name;
  // Missing glyphs would all be the same box: strings of the same length must differ.
  auto diff = [](const Shot& a, const Shot& b) {
    int n = 0;
    for (int y = kH / 2 - 35; y < kH / 2 + 35; ++y)
      for (int x = kW / 2 - 330; x < kW / 2 + 330; ++x) n += a.At(x, y) != b.At(x, y);
    return n;
  };
  EXPECT_GT(diff(shots[1], shots[2]), 200);
  EXPECT_GT(diff(shots[1], shots[3]), 200);
}

}  // namespace
