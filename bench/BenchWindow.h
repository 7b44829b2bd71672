#pragma once
// The hidden 1280x720 window without vsync the GL benchmarks draw into; null with the reason
// when there is no display or no window.
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/sdl/SdlWindow.h"

namespace benchwindow {

inline std::unique_ptr<platform::SdlWindow> Open(std::string* error, int width = 1280,
                                                 int height = 720) {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || display[0] == '\0') {
    *error = "no display: set DISPLAY (e.g. run under xvfb-run)";
    return nullptr;
  }
  engine::WindowOptions options;
  options.width = width;
  options.height = height;
  options.hidden = true;
  options.vsync = false;
  std::string why;
  auto window = platform::SdlWindow::Create(options, &why);
  if (!window) *error = "no window: " + why;
  return window;
}

}  // namespace benchwindow
