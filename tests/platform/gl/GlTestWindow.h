#pragma once
// One hidden desktop window shared by every GL test in the binary. Without DISPLAY
// the tests skip; with it, failing to open the window is a failure.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/sdl/SdlWindow.h"

namespace platform::testing {

inline bool HaveDisplay() {
  const char* display = std::getenv("DISPLAY");
  return display != nullptr && display[0] != '\0';
}

struct SharedWindow {
  SdlWindow* window = nullptr;
  std::string error;
};

// Opened on first use and kept until the process ends: closing it would unload the
// GL driver, whose few startup allocations the leak checker then reports as ours.
inline SharedWindow& TestWindow() {
  static SharedWindow* shared = [] {
    auto* s = new SharedWindow;
    // Software GL is exact and matches what the test machines run.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    engine::WindowOptions options;
    options.width = 320;
    options.height = 240;
    options.hidden = true;
    options.vsync = false;
    options.title = "Nine Fronts GL test";
    s->window = SdlWindow::Create(options, &s->error).release();
    return s;
  }();
  return *shared;
}

class GlWindowSuite : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveDisplay()) GTEST_SKIP() << "DISPLAY is not set; GL tests need an X server";
    ASSERT_NE(TestWindow().window, nullptr)
        << "window failed with DISPLAY set: " << TestWindow().error;
  }

  static SdlWindow& Window() { return *TestWindow().window; }
};

}  // namespace platform::testing
