#include "engine/core/FrameHookSlot.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

FrameHookSlot::FrameHookSlot(std::function<void()> fn) : _fn(std::move(fn)) {}

void FrameHookSlot::Ensure() {
  auto& world = World::Instance();
  const std::int64_t frame = Time::frameCount();
  // A live hook has run in this frame or the one before (not yet this frame when asked from an
  // Update).
  const bool stale = _id == 0 || world.ActiveScene().serial() != _scene || frame < _lastFrame ||
                     frame > _lastFrame + 1;
  if (!stale) return;
  if (_id != 0) world.RemoveFrameHook(_id);
  _id = world.AddFrameHook([this] { Run(); });
  _lastFrame = frame;
  _scene = world.ActiveScene().serial();
}

void FrameHookSlot::Remove() {
  if (_id != 0) World::Instance().RemoveFrameHook(_id);
  _id = 0;
}

void FrameHookSlot::Run() {
  // Running proves the hook is alive in this world, whatever was swapped since.
  _lastFrame = Time::frameCount();
  _scene = World::Instance().ActiveScene().serial();
  _fn();
}

}  // namespace engine
