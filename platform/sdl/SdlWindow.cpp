/*
 * Opens an SDL2 window with an OpenGL 3.3 core context and turns its events into engine input.
 * Create runs Init, which brings up SDL, the window, the context and the renderer in that order,
 * each needing the one before; the destructor takes down whatever part was reached. PollEvents
 * then passes SDL events through the translator, and Present swaps the buffers. Sizes are read
 * from SDL, and UpdateSizes hands them to the translator and the renderer whenever they may have
 * changed.
 */
#include "platform/sdl/SdlWindow.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace platform {
namespace {

constexpr int kMinWindowSize = 64;
constexpr int kMaxWindowSize = 16384;

// Both limits are accepted, and each dimension falls back by itself: a request of 32x900 opens as
// 1280x900.
int SafeDimension(int value, int fallback, const char* what) {
  if (value >= kMinWindowSize && value <= kMaxWindowSize) return value;
  engine::Log::Warning(std::string("window: ") + what + " " + std::to_string(value) +
                       " is out of range; using " + std::to_string(fallback));
  return fallback;
}

bool IsInvisibleDriver(const std::string& driver) {
  return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

}  // namespace

std::unique_ptr<engine::Window> CreateSdlWindow(const engine::WindowOptions& options,
                                                std::string* error) {
  return SdlWindow::Create(options, error);
}

SdlWindow::SdlWindow() : _translator(_controllers) {}

std::unique_ptr<SdlWindow> SdlWindow::Create(const engine::WindowOptions& options,
                                             std::string* error) {
  // The constructor is private, so std::make_unique cannot reach it.
  std::unique_ptr<SdlWindow> window(new SdlWindow());
  std::string why;
  // On failure the half-built window is destroyed on return, so the destructor must cope with
  // members still null or zero. Init writes through its error pointer without a check, while the
  // caller's may be null; hence the local string.
  if (!window->Init(options, &why)) {
    engine::Log::Error("window: " + why);
    if (error) *error = why;
    return nullptr;
  }
  return window;
}

bool SdlWindow::Init(const engine::WindowOptions& options, std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    *error = std::string("no display found (") + SDL_GetError() + ")";
    return false;
  }
  // Set only after the start succeeded, so the destructor quits just the subsystems this window
  // holds.
  _subsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
  // With no screen SDL quietly falls back to drivers that show nothing; unless the
  // user chose one of those, that is no display at all.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  // SDL_strcasecmp returns non-zero when the names differ. An unset variable is therefore refused
  // here, while SDL_VIDEODRIVER=Dummy matches the driver "dummy" and goes on.
  if (IsInvisibleDriver(driver) && (asked == nullptr || SDL_strcasecmp(asked, driver.c_str()))) {
    *error = "no display found (only SDL's '" + driver + "' video driver started)";
    return false;
  }
  // Controllers are optional; a machine without them still plays.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
    _subsystems |= SDL_INIT_GAMECONTROLLER;
  } else {
    engine::Log::Warning(std::string("window: no controller support: ") + SDL_GetError());
  }

  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both. The reset drops values an earlier window may have left.
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // Depth and multisampling live in the renderer's own target, not the window's.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  const int width = SafeDimension(options.width, 1280, "width");
  const int height = SafeDimension(options.height, 720, "height");
  _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             width, height, flags);
  if (_window == nullptr) {
    *error = std::string("cannot open a window (") + SDL_GetError() + ")";
    return false;
  }
  _context = SDL_GL_CreateContext(_window);
  if (_context == nullptr) {
    *error = std::string("cannot create an OpenGL 3.3 core context (") + SDL_GetError() + ")";
    return false;
  }
  SDL_GL_MakeCurrent(_window, _context);

  _vsync = false;
  if (options.vsync) {
    // Holds what the driver granted, not what was asked; SDL returns 0 on success.
    _vsync = SDL_GL_SetSwapInterval(1) == 0;
    if (!_vsync) engine::Log::Info("window: vsync unavailable; running without it");
  }
  // Covers both vsync not wanted and vsync refused; the interval is set outright because the
  // driver's default may not be 0.
  if (!_vsync) SDL_GL_SetSwapInterval(0);

  _renderer = GlRenderer::Create(error);
  if (!_renderer) return false;

  // SDL starts with text input on; the game turns it on only for text fields.
  SDL_StopTextInput();
  // Comes after the renderer is made, since UpdateSizes skips a null renderer and it would miss
  // its first output size.
  UpdateSizes();
  if (_subsystems & SDL_INIT_GAMECONTROLLER) {
    // Controllers already plugged in are announced through _pending, as Init has no event list to
    // fill; the first PollEvents delivers them.
    for (SDL_JoystickID id : _controllers.OpenAll()) {
      engine::InputEvent e = engine::InputEvent::Of(engine::InputEventType::ControllerAdded);
      e.controller = id;
      _pending.push_back(e);
    }
  }
  const glm::ivec2 size = Size();
  engine::Log::Info("window: " + std::to_string(size.x) + "x" + std::to_string(size.y) +
                    (_vsync ? ", vsync" : ""));
  return true;
}

SdlWindow::~SdlWindow() {
  if (_context != nullptr) {
    // Another context may be current by now, and the renderer's cleanup acts on the current one.
    SDL_GL_MakeCurrent(_window, _context);
    _renderer.reset();  // its GL objects need the context
    SDL_GL_DeleteContext(_context);
  }
  if (_window != nullptr) SDL_DestroyWindow(_window);
  _controllers.CloseAll();
  if (_subsystems != 0) SDL_QuitSubSystem(_subsystems);
  // The last user of SDL also releases what SDL_QuitSubSystem keeps (its D-Bus link).
  if (_subsystems != 0 && SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void SdlWindow::UpdateSizes() {
  int w = 0, h = 0, dw = 0, dh = 0;
  SDL_GetWindowSize(_window, &w, &h);
  SDL_GL_GetDrawableSize(_window, &dw, &dh);
  _translator.SetSizes({w, h}, {dw, dh});
  if (_renderer) _renderer->SetOutputSize({dw, dh});
}

void SdlWindow::PollEvents(std::vector<engine::InputEvent>& out) {
  // Queued controller events go out first, ahead of input polled from those controllers.
  out.insert(out.end(), _pending.begin(), _pending.end());
  _pending.clear();
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
    // The sizes must change before Translate runs, so that this event and later ones in the same
    // loop are converted with the new scale.
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      UpdateSizes();
    }
    _translator.Translate(e, out);
  }
}

void SdlWindow::Present() { SDL_GL_SwapWindow(_window); }

glm::ivec2 SdlWindow::Size() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(_window, &w, &h);
  return {w, h};
}

void SdlWindow::SetFullscreen(bool on) {
  if (SDL_SetWindowFullscreen(_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    engine::Log::Warning(std::string("window: cannot change fullscreen: ") + SDL_GetError());
  }
  UpdateSizes();
}

bool SdlWindow::IsFullscreen() const {
  // The desktop flag contains the plain fullscreen bit plus one more, so a non-zero result covers
  // both modes.
  return (SDL_GetWindowFlags(_window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) !=
         0;
}

void SdlWindow::SetRelativeMouse(bool on) {
  if (SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE) != 0) {
    engine::Log::Warning(std::string("window: relative mouse unavailable: ") + SDL_GetError());
  }
}

void SdlWindow::StartTextInput() { SDL_StartTextInput(); }
void SdlWindow::StopTextInput() { SDL_StopTextInput(); }

}  // namespace platform
