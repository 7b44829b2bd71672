#pragma once
// A window with no screen for --headless: no events unless a test queues them.
#include <vector>

#include "engine/platform/Window.h"
#include "platform/null/NullRenderer.h"

namespace platform {

class NullWindow : public engine::Window {
 public:
  explicit NullWindow(const engine::WindowOptions& options = {});

  void PollEvents(std::vector<engine::InputEvent>& out) override;
  void Present() override { ++_presents; }
  glm::ivec2 Size() const override { return _size; }
  void SetFullscreen(bool on) override { _fullscreen = on; }
  bool IsFullscreen() const override { return _fullscreen; }
  void SetRelativeMouse(bool on) override { _relativeMouse = on; }
  void StartTextInput() override { _textInput = true; }
  void StopTextInput() override { _textInput = false; }
  engine::Renderer& GetRenderer() override { return _renderer; }

  // Handed out by the next PollEvents.
  void Push(engine::InputEvent event);
  // Queues a Resized event as a real window would.
  void Resize(int width, int height);

  NullRenderer& Null() { return _renderer; }
  bool RelativeMouse() const { return _relativeMouse; }
  bool TextInputActive() const { return _textInput; }
  std::uint64_t PresentCount() const { return _presents; }

 private:
  NullRenderer _renderer;
  std::vector<engine::InputEvent> _queue;
  glm::ivec2 _size;
  bool _fullscreen = false;
  bool _relativeMouse = false;
  bool _textInput = false;
  std::uint64_t _presents = 0;
};

}  // namespace platform
