#pragma once
// The game's window: events in, frames out. Back ends: a desktop window, or a null
// one for headless runs.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/render/Renderer.h"

namespace engine {

struct WindowOptions {
  int width = 1280, height = 720;
  bool fullscreen = false;
  bool vsync = true;
  std::string title = "Nine Fronts";
  bool hidden = false;  // tests and tools that only read pixels back
};

class Window {
 public:
  virtual ~Window() = default;
  // Appends this frame's events to `out`.
  virtual void PollEvents(std::vector<InputEvent>& out) = 0;
  virtual void Present() = 0;
  virtual glm::ivec2 Size() const = 0;  // drawable size in pixels
  virtual void SetFullscreen(bool on) = 0;
  virtual bool IsFullscreen() const = 0;
  virtual void SetRelativeMouse(bool on) = 0;
  virtual void StartTextInput() = 0;
  virtual void StopTextInput() = 0;
  virtual Renderer& GetRenderer() = 0;
};

}  // namespace engine
