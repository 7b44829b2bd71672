/*
 * Stands in for the window in runs without a display: polling never ends the loop, rendering only
 * updates layouts, and screenshots are logged and skipped.
 */
#include "app/Frontend.h"
#include "app/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIPainter.h"

namespace app {
namespace {

class HeadlessFrontend : public Frontend {
 public:
  HeadlessFrontend() { engine::Canvas::SetScreenSize(1334.0f, 750.0f); }
  bool PollInput() override { return true; }
  // Nothing is drawn, but layouts run so positions match a windowed run.
  void Render() override { engine::UpdateLayouts(); }
  bool Screenshot(const std::string& file) override {
    engine::Log::Warning("no screenshot in a headless run: " + file);
    return false;
  }
  // Makes the loop hold real-time runs to the target frame rate itself.
  bool PacesItself() const override { return false; }
  void AddScriptVerbs(ScriptRunner& script) override {
    script.AddVerb(
        {"screenshot", kScreenshotVerbArgs, kScreenshotVerbHelp, [](const ScriptCall& c) {
           // Answers Done, not Fail, so the same script runs with or without a window.
           engine::Log::Warning("screenshot skipped in a headless run: " + CutScriptText(c.Arg(0)));
           return ScriptResult::Done();
         }});
  }
};

}  // namespace

std::unique_ptr<Frontend> MakeHeadlessFrontend() { return std::make_unique<HeadlessFrontend>(); }

}  // namespace app
