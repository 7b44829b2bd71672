#pragma once
// What the loop talks to: a window with renderer, input and sound, or
// nothing at all for headless runs.
#include <memory>
#include <string>

#include "app/Options.h"

namespace app {

class ScriptRunner;

class Frontend {
 public:
  virtual ~Frontend() = default;
  // Feeds this frame's input; false when the player closed the window.
  virtual bool PollInput() = 0;
  virtual void Render() = 0;
  virtual bool Screenshot(const std::string& file) = 0;
  // True when presenting waits for the display (vsync).
  virtual bool PacesItself() const = 0;
  // The window lost focus: the game stands still until it comes back.
  virtual bool AppPaused() const { return false; }
  virtual void AddScriptVerbs(ScriptRunner& script) = 0;
};

// The screenshot verb as both front ends list it; each brings its own handler.
inline constexpr const char* kScreenshotVerbArgs = "FILE";
inline constexpr const char* kScreenshotVerbHelp =
    "save a PNG of the next frame drawn (a headless run logs and skips it)";

std::unique_ptr<Frontend> MakeHeadlessFrontend();
// Null with a message in *error when no display can be opened.
std::unique_ptr<Frontend> MakeWindowFrontend(const Options& options, std::string* error);

}  // namespace app
