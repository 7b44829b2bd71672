#pragma once
// One function kept registered as a world frame hook. The world drops its hooks along with
// everything else when it is reset (tests do that between cases), and it offers no way to ask
// whether a hook is still there, so the slot watches for the signs: its hook stopped running,
// the frame counter went back, or the active scene was replaced. Any of these re-installs it.
// Re-installing always removes the old id first, so the function never runs twice a frame.
#include <cstdint>
#include <functional>

namespace engine {

class FrameHookSlot {
 public:
  explicit FrameHookSlot(std::function<void()> fn);
  // The world outlives nothing in particular at exit, so the hook is left where it is.
  ~FrameHookSlot() = default;
  FrameHookSlot(const FrameHookSlot&) = delete;
  FrameHookSlot& operator=(const FrameHookSlot&) = delete;

  // Installs the hook, or re-installs it when the world looks to have dropped it.
  void Ensure();
  // Takes the hook out of the world; Ensure puts it back.
  void Remove();
  bool Installed() const { return _id != 0; }

 private:
  void Run();

  std::function<void()> _fn;
  std::uint64_t _id = 0;
  std::int64_t _lastFrame = 0;
  std::uint64_t _scene = 0;  // serial of the active scene when it last ran
};

}  // namespace engine
