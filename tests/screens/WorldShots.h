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

// The world and its interface as the window front end draws them, at kW x kH; the picture is
// also written to the temporary folder as nf-<suite>-<pid>-<name>.png for a person to look at.
inline engine::Pixmap DrawWorld(const std::string& suite, const std::string& name) {
  engine::RenderFrame frame;
  frame.size = {kW, kH};
  engine::CollectScene(engine::World::Instance(), frame.scene, float(kW) / float(kH));
  engine::PaintUI(frame.ui, frame.size);
  [[maybe_unused]] DriverAllocations quiet;
  auto& r = platform::testing::TestWindow().window->GetRenderer();
  r.Render(frame);
  engine::Pixmap img;
  EXPECT_TRUE(r.ReadPixels(img));
  engine::SavePng((std::filesystem::temp_directory_path() /
                   ("nf-" + suite + "-" + std::to_string(::getpid()) + "-" + name + ".png"))
                      .string(),
                  img);
  return img;
}

inline glm::ivec3 Px(const engine::Pixmap& img, int x, int y) {
  const std::uint8_t* p = img.At(x, y);
  return {p[0], p[1], p[2]};
}

}  // namespace worldshots
