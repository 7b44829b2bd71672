/*
 * Runs the game in a real window: it passes window events to the engine's input state and UI,
 * draws frames, and saves screenshots. PollInput handles the queued events and then brings text
 * input and pointer capture in line with the result; Render draws the world and UI, takes a
 * requested shot, and presents. Screenshot requests from the F12 key and from scripts share one
 * pending slot that Render empties. MakeWindowFrontend opens the window and decides whether losing
 * focus pauses the game.
 */
#include <ctime>
#include <string>
#include <vector>

#include "app/Frontend.h"
#include "app/ScriptRunner.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Pixmap.h"
#include "engine/render/RenderFrame.h"
#include "engine/scene3d/SceneCollector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIPainter.h"
#include "kit/touch/TouchControls.h"
#include "platform/null/NullAudioDevice.h"
#include "platform/openal/OpenALAudioDevice.h"
#include "platform/sdl/SdlWindow.h"

namespace app {
namespace {

// Local time to the second, used in the file names of F12 shots. With a four-digit year it takes
// 15 characters, well inside the buffer.
std::string TimeStamp() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

class WindowFrontend : public Frontend {
 public:
  WindowFrontend(std::unique_ptr<engine::Window> window, bool vsync, bool pauseOnFocusLoss)
      : _window(std::move(window)), _vsync(vsync), _pauseOnFocusLoss(pauseOnFocusLoss) {
    // The engine is handed a raw pointer to a device this object owns: the OpenAL one, or the
    // silent member if Create returns null.
    _openal = platform::OpenALAudioDevice::Create();
    if (_openal) {
      engine::AudioDevice::SetCurrent(_openal.get());
    } else {
      engine::Log::Warning("no sound device: the game runs silent");
      engine::AudioDevice::SetCurrent(&_silent);
    }
    FitCanvases();
  }
  // Runs before the members are destroyed, so the engine lets go of the audio device while it
  // still exists.
  ~WindowFrontend() override { engine::AudioDevice::SetCurrent(nullptr); }

  // Returns false as soon as a Quit event is met; later events of that batch and the updates below
  // are then skipped.
  bool PollInput() override {
    _events.clear();
    _window->PollEvents(_events);
    for (auto& e : _events)
      if (!Handle(e)) return false;
    // Text fields want the keyboard as text (and the IME).
    const bool wantsText = engine::InputField::Focused() != nullptr;
    // Compared after the events, since they can move the focus between fields. The window is told
    // only when the state changes, not on every frame.
    if (wantsText != _textInput) {
      _textInput = wantsText;
      wantsText ? _window->StartTextInput() : _window->StopTextInput();
    }
    // Mouse look holds the pointer only while the window has the focus, so the player can
    // always leave it.
    const bool wantsCapture = engine::Input::relativeMouse() && _focused;
    if (wantsCapture != _captured) {
      _captured = wantsCapture;
      _window->SetRelativeMouse(wantsCapture);
    }
    return true;
  }

  void Render() override {
    const glm::ivec2 size = _window->Size();
    _frame.size = size;
    _frame.clearColor = {0.02f, 0.02f, 0.03f, 1.0f};
    // A window of zero height gets an aspect ratio of 1 instead of a division by zero.
    engine::CollectScene(
        engine::World::Instance(), _frame.scene,
        size.y > 0 ? static_cast<float>(size.x) / static_cast<float>(size.y) : 1.0f);
    _frame.ui.Clear();
    FitCanvases();
    engine::PaintUI(_frame.ui, size);
    // Added to the same list after the UI, so the controls lie over it.
    if (kit::TouchControls::ShouldDraw()) PaintTouchControls(size);
    _window->GetRenderer().Render(_frame);
    // Taken after drawing and before Present, so the picture is the frame just rendered.
    // _savedShot is set even when saving failed, because a waiting script line learns the outcome
    // from _shotOk.
    if (!_pendingShot.empty()) {
      _shotOk = SaveShot(_pendingShot);
      _savedShot = std::move(_pendingShot);
      _pendingShot.clear();
    }
    _window->Present();
  }

  bool Screenshot(const std::string& file) override { return SaveShot(file); }
  bool PacesItself() const override { return _vsync; }
  bool AppPaused() const override { return _paused; }

  void AddScriptVerbs(ScriptRunner& script) override {
    // The script holds on this line until the next frame is drawn and saved,
    // so what follows cannot change the picture.
    script.AddVerb(
        {"screenshot", kScreenshotVerbArgs, kScreenshotVerbHelp, [this](const ScriptCall& c) {
           if (c.args.empty()) return ScriptResult::BadUse();
           // The runner calls this again on each held frame. The first call files the request and
           // holds; Render takes the shot and sets _savedShot; the next call finds its own name
           // there and answers. Clearing the name makes a later line with the same file take a new
           // picture.
           if (_savedShot == c.args[0]) {
             _savedShot.clear();
             return _shotOk ? ScriptResult::Done()
                            : ScriptResult::Fail("screenshot " + QuoteScriptText(c.args[0]) +
                                                 " could not be saved");
           }
           // Waits its turn if an F12 shot is pending. If F12 overwrites this request instead, the
           // name never shows up in _savedShot, and a later call files it again.
           if (_pendingShot.empty()) _pendingShot = c.args[0];
           return ScriptResult::Hold();
         }});
  }

 private:
  // The on-screen sticks, pads and buttons, once the player has touched the screen.
  void PaintTouchControls(glm::ivec2 size) {
    const glm::vec2 px(size);
    for (auto& c : kit::TouchControls::Instance().View().controls) {
      // Control rectangles are fractions of the window with y up, while AddRect gets the top edge
      // with y down. In a 1000x500 window, min (0.1, 0.2) and size (0.2, 0.4) give lo (100, 100)
      // and dim (200, 200), so the box starts at y = 500 - 100 - 200 = 200.
      const glm::vec2 lo = c.rect.min * px, dim = c.rect.size * px;
      const glm::vec4 box{lo.x, px.y - lo.y - dim.y, dim.x, dim.y};
      const float a = c.held ? 0.35f : 0.18f;
      _frame.ui.AddRect(box, {1, 1, 1, a});
      if (c.kind != kit::ControlKind::Button) {
        // The knob is a square of 30% of the control's shorter side, centred on c.knob: 60 pixels
        // for a 200x200 control.
        const float k = std::min(dim.x, dim.y) * 0.3f;
        const glm::vec2 knob = c.knob * px;
        _frame.ui.AddRect({knob.x - k / 2, px.y - knob.y - k / 2, k, k}, {1, 1, 1, 0.5f});
      }
    }
  }

  // Render repeats this each frame before painting, so the UI is laid out for the same size it is
  // drawn at.
  void FitCanvases() {
    const glm::ivec2 size = _window->Size();
    engine::Canvas::SetScreenSize(static_cast<float>(size.x), static_cast<float>(size.y));
  }

  // Window pixels (y down) to the engine's screen space (y up).
  glm::vec2 ToScreen(float x, float y) const {
    return {x, static_cast<float>(_window->Size().y) - y};
  }

  bool SaveShot(const std::string& file) {
    engine::Pixmap img;
    if (!_window->GetRenderer().ReadPixels(img) || !engine::SavePng(file, img)) {
      engine::Log::Error("screenshot failed: " + file);
      return false;
    }
    engine::Log::Info("screenshot saved: " + file);
    return true;
  }

  // Returns false only for Quit. Most input goes both to engine::Input, which holds state, and to
  // the EventSystem, which drives the widgets.
  bool Handle(const engine::InputEvent& e) {
    using T = engine::InputEventType;
    auto& ui = engine::EventSystem::Instance();
    switch (e.type) {
      case T::Quit:
        return false;
      case T::KeyDown:
        // Tested first, so holding F11 does not keep toggling fullscreen and a repeat does not
        // press the key in engine::Input again.
        if (e.repeat) {
          ui.Key(e.name, true);  // held Backspace or arrows repeat in a text field
          break;
        }
        if (e.name == "F11") {
          _window->SetFullscreen(!_window->IsFullscreen());
          break;
        }
        if (e.name == "F12") {
          _pendingShot = engine::Application::DataPath() + "/screenshot-" + TimeStamp() + ".png";
          break;
        }
        engine::Input::SetKey(e.name, true);
        ui.Key(e.name, true);
        break;
      case T::KeyUp:
        engine::Input::SetKey(e.name, false);
        ui.Key(e.name, false);
        break;
      case T::TextInput:
        ui.TextInput(e.text);
        break;
      case T::TextEditing:
        ui.TextEditing(e.text, e.cursor);
        break;
      case T::MouseMove:
        engine::Input::SetMousePosition(ToScreen(e.x, e.y));
        // The vertical delta is negated to match the y-up positions. The mouse is pointer -1 for
        // the UI; touches use their finger number.
        engine::Input::AddMouseDelta({e.dx, -e.dy});
        ui.PointerMove(-1, {e.x, e.y});
        break;
      case T::MouseButtonDown:
      case T::MouseButtonUp: {
        const bool down = e.type == T::MouseButtonDown;
        // Our buttons: 0 left, 1 right, 2 middle.
        const int b = e.button == engine::kMouseLeft ? 0 : e.button == engine::kMouseRight ? 1 : 2;
        engine::Input::SetMousePosition(ToScreen(e.x, e.y));
        engine::Input::SetMouseButton(b, down);
        // Only the left button acts as a UI pointer; the others reach engine::Input alone.
        if (b == 0) down ? ui.PointerDown(-1, {e.x, e.y}) : ui.PointerUp(-1, {e.x, e.y});
        break;
      }
      case T::MouseWheel:
        engine::Input::AddScroll({e.dx, e.dy});
        ui.Scroll({e.dx, e.dy});
        break;
      case T::TouchDown:
        engine::Input::TouchDown(static_cast<int>(e.finger), ToScreen(e.x, e.y));
        ui.PointerDown(static_cast<int>(e.finger), {e.x, e.y});
        break;
      case T::TouchMove:
        engine::Input::TouchMove(static_cast<int>(e.finger), ToScreen(e.x, e.y));
        ui.PointerMove(static_cast<int>(e.finger), {e.x, e.y});
        break;
      case T::TouchUp:
        engine::Input::TouchUp(static_cast<int>(e.finger), ToScreen(e.x, e.y));
        ui.PointerUp(static_cast<int>(e.finger), {e.x, e.y});
        break;
      case T::ControllerAxis:
        engine::Input::SetPadAxis(e.name, e.value);
        break;
      case T::ControllerButtonDown:
        engine::Input::SetPadButton(e.name, true);
        break;
      case T::ControllerButtonUp:
        engine::Input::SetPadButton(e.name, false);
        break;
      case T::ControllerAdded:
        engine::Input::SetPadConnected(true);
        break;
      case T::ControllerRemoved:
        engine::Input::SetPadConnected(false);
        break;
      case T::FocusLost:
        // Kept apart from _paused: the pointer must be released on focus loss even when pausing is
        // turned off.
        _focused = false;
        SetPaused(true);
        break;
      case T::FocusGained:
        _focused = true;
        SetPaused(false);
        break;
      case T::Resized:
        FitCanvases();
        break;
    }
    return true;
  }

  // Audio and world hear only of real changes. With pausing on focus loss turned off, _paused
  // never becomes true, so the call on regained focus returns early as well.
  void SetPaused(bool paused) {
    if (_paused == paused || (paused && !_pauseOnFocusLoss)) return;
    _paused = paused;
    engine::AudioDevice::Current().PauseAll(paused);
    engine::World::Instance().ApplicationPause(paused);
  }

  std::unique_ptr<engine::Window> _window;
  bool _vsync;
  bool _pauseOnFocusLoss;
  std::unique_ptr<platform::OpenALAudioDevice> _openal;
  platform::NullAudioDevice _silent{platform::NullAudioDevice::PlayLog::Drop};
  std::vector<engine::InputEvent> _events;
  engine::RenderFrame _frame;
  // File for the next Render to write; empty means no request.
  std::string _pendingShot;
  std::string _savedShot;  // the last shot taken, until the script has seen it
  bool _shotOk = false;
  bool _paused = false;
  bool _textInput = false;
  bool _focused = true;
  bool _captured = false;
};

}  // namespace

std::unique_ptr<Frontend> MakeWindowFrontend(const Options& o, std::string* error) {
  engine::WindowOptions w;
  w.width = o.windowWidth;
  w.height = o.windowHeight;
  w.fullscreen = o.fullscreen;
  std::string why;
  auto sdl = platform::SdlWindow::Create(w, &why);
  if (!sdl) {
    if (error)
      *error = "Cannot open a window: " + why +
               ". Run with --headless for a run without a window, or start it under Xvfb.";
    return nullptr;
  }
  // Asked while the pointer still has the SDL type; the front end keeps it as a plain
  // engine::Window.
  const bool vsync = sdl->VsyncOn();
  // Scripted and screenshot runs must not stall because a window manager
  // moved the focus.
  const bool automated = !o.script.empty() || !o.screenshots.empty();
  return std::make_unique<WindowFrontend>(std::move(sdl), vsync, !automated);
}

}  // namespace app
