#pragma once
// Turns SDL events into the engine's input events, in drawable pixels.
#include <SDL.h>

#include <glm/glm.hpp>
#include <vector>

#include "engine/input/InputEvent.h"
#include "platform/sdl/SdlControllers.h"

namespace platform {

class SdlEventTranslator {
 public:
  explicit SdlEventTranslator(SdlControllers& controllers) : _controllers(controllers) {}

  // Window size in points and drawable size in pixels; they differ on high-DPI screens.
  void SetSizes(glm::ivec2 windowPoints, glm::ivec2 drawablePixels);
  // Appends zero or more events for `e`.
  void Translate(const SDL_Event& e, std::vector<engine::InputEvent>& out);

 private:
  void TranslateWindow(const SDL_WindowEvent& e, std::vector<engine::InputEvent>& out);

  SdlControllers& _controllers;
  glm::vec2 _scale{1.0f};
  glm::ivec2 _drawable{1};
};

}  // namespace platform
