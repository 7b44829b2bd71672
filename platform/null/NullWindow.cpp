/*
 * Keeps the window's state in memory; events queued by Push and Resize are appended, in order, to
 * the caller's list by the next PollEvents.
 */
#include "platform/null/NullWindow.h"

#include <algorithm>

namespace platform {

NullWindow::NullWindow(const engine::WindowOptions& options)
    : _size(std::max(1, options.width), std::max(1, options.height)),
      _fullscreen(options.fullscreen) {}

void NullWindow::PollEvents(std::vector<engine::InputEvent>& out) {
  out.insert(out.end(), std::make_move_iterator(_queue.begin()),
             std::make_move_iterator(_queue.end()));
  _queue.clear();
}

void NullWindow::Push(engine::InputEvent event) { _queue.push_back(std::move(event)); }

void NullWindow::Resize(int width, int height) {
  // Sizes are held to at least 1, as in the constructor: Resize(0, 600) stores and reports 1 by
  // 600.
  _size = {std::max(1, width), std::max(1, height)};
  engine::InputEvent e = engine::InputEvent::Of(engine::InputEventType::Resized);
  e.width = _size.x;
  e.height = _size.y;
  _queue.push_back(e);
}

}  // namespace platform
