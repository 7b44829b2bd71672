#pragma once
// The desktop window: SDL2 for the window, events and controllers, an OpenGL 3.3
// core context for the renderer.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Window.h"
#include "platform/gl/GlRenderer.h"
#include "platform/sdl/SdlControllers.h"
#include "platform/sdl/SdlEventTranslator.h"

namespace platform {

// nullptr with *error set when there is no display or no usable GL 3.3.
std::unique_ptr<engine::Window> CreateSdlWindow(const engine::WindowOptions& options,
                                                std::string* error);

class SdlWindow : public engine::Window {
 public:
  static std::unique_ptr<SdlWindow> Create(const engine::WindowOptions& options,
                                           std::string* error);
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  void PollEvents(std::vector<engine::InputEvent>& out) override;
  void Present() override;
  glm::ivec2 Size() const override;
  void SetFullscreen(bool on) override;
  bool IsFullscreen() const override;
  void SetRelativeMouse(bool on) override;
  void StartTextInput() override;
  void StopTextInput() override;
  engine::Renderer& GetRenderer() override { return *_renderer; }

  GlRenderer& Gl() { return *_renderer; }
  bool VsyncOn() const { return _vsync; }

 private:
  SdlWindow();
  bool Init(const engine::WindowOptions& options, std::string* error);
  void UpdateSizes();

  Uint32 _subsystems = 0;
  SDL_Window* _window = nullptr;
  SDL_GLContext _context = nullptr;
  std::unique_ptr<GlRenderer> _renderer;
  SdlControllers _controllers;
  SdlEventTranslator _translator;
  std::vector<engine::InputEvent> _pending;
  bool _vsync = false;
};

}  // namespace platform
