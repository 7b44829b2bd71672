#pragma once
// What the screenshot tests of the 3D world share: the shared GL window, a frame of the whole
// world (scene and, if asked, the interface) drawn and read back, and pixels by position.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Pixmap.h"
#include "engine/render/RenderFrame.h"
#include "engine/scene3d/SceneCollector.h"
#include "engine/ui/UIPainter.h"
#include "tests/platform/gl/GlTestWindow.h"
#include "tests/support/TempDir.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace worldshots {

constexpr int kW = 1280, kH = 720;

// Shader compilation in the software driver allocates where the leak checker cannot follow.
struct DriverAllocations {
#if defined(__SANITIZE_ADDRESS__)
  DriverAllocations() { __lsan_disable(); }
  ~DriverAllocations() { __lsan_enable(); }
#endif
};

// Skips without a display; with one, the shared window must be there. For a fixture's SetUp.
inline void NeedWindow() {
  if (!platform::testing::HaveDisplay()) GTEST_SKIP() << "no X display";
  [[maybe_unused]] DriverAllocations quiet;
  ASSERT_NE(platform::testing::TestWindow().window, nullptr)
      << platform::testing::TestWindow().error;
}

// Draws `frame` in the shared window and reads it back into `img`; the picture is also
// written to the temporary folder as nf-<suite>-<pid>-<name>.png for a person to look at.
// False when nothing could be read.
inline bool Render(const engine::RenderFrame& frame, const std::string& suite,
                   const std::string& name, engine::Pixmap& img) {
  [[maybe_unused]] DriverAllocations quiet;
  auto& r = platform::testing::TestWindow().window->GetRenderer();
  r.Render(frame);
  const bool read = r.ReadPixels(img);
  engine::SavePng((testsupport::CurrentTestDir() / (suite + "-" + name + ".png")).string(), img);
  return read;
}

// The world and its interface as the window front end draws them, at kW x kH.
inline engine::Pixmap DrawWorld(const std::string& suite, const std::string& name) {
  engine::RenderFrame frame;
  frame.size = {kW, kH};
  engine::CollectScene(engine::World::Instance(), frame.scene, float(kW) / float(kH));
  engine::PaintUI(frame.ui, frame.size);
  engine::Pixmap img;
  EXPECT_TRUE(Render(frame, suite, name, img));
  return img;
}

inline glm::ivec3 Px(const engine::Pixmap& img, int x, int y) {
  const std::uint8_t* p = img.At(x, y);
  return {p[0], p[1], p[2]};
}

inline float Luma(glm::ivec3 p) { return 0.3f * p.r + 0.59f * p.g + 0.11f * p.b; }

// Pixels in the box [lo, hi) (top-left origin) that differ clearly between two pictures.
inline int Changed(const engine::Pixmap& a, const engine::Pixmap& b, glm::ivec2 lo, glm::ivec2 hi) {
  int n = 0;
  for (int y = lo.y; y < hi.y; ++y)
    for (int x = lo.x; x < hi.x; ++x)
      n += glm::length(glm::vec3(Px(a, x, y) - Px(b, x, y))) > 30.0f;
  return n;
}

}  // namespace worldshots
