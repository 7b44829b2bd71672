#pragma once
// One hidden desktop window shared by the GL tests of a suite. Without DISPLAY the
// tests skip; with it, failing to open the window is a failure.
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

class GlWindowSuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!HaveDisplay()) return;
    // Software GL is exact and matches what the test machines run.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    engine::WindowOptions options;
    options.width = 320;
    options.height = 240;
    options.hidden = true;
    options.vsync = false;
    options.title = "Nine Fronts GL test";
    _window = SdlWindow::Create(options, &_error);
  }
  static void TearDownTestSuite() { _window.reset(); }

  void SetUp() override {
    if (!HaveDisplay()) GTEST_SKIP() << "DISPLAY is not set; GL tests need an X server";
    ASSERT_NE(_window, nullptr) << "window failed with DISPLAY set: " << _error;
  }

  static SdlWindow& Window() { return *_window; }

  static inline std::unique_ptr<SdlWindow> _window;
  static inline std::string _error;
};

}  // namespace platform::testing
