#pragma once
// The runner every tween plays on. It ticks once a frame from a world frame hook, which it
// installs on first use and again after the world was reset. Finished and stopped tweens leave
// it; a handle keeps its tween readable after that.
#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {
class Object;
}

namespace kit {

class TweenCore;

class Tweens {
 public:
  // Stops every running tween; with complete they jump to their end first.
  static void KillAll(bool complete = false);
  // Stops the tweens aimed at target: the object itself, or any component of it when it is a
  // game object (a fade of its image). Also reaches into sequences. Returns how many.
  static int KillTarget(const engine::Object* target, bool complete = false);
  // Stops the tween with this id (TweenHandle::Id); false when none runs.
  static bool Kill(std::uint64_t id, bool complete = false);
  static std::size_t ActiveCount();

  // Advances every tween by this frame's time; the frame hook calls it.
  static void Tick();

  // Tween and sequence use: starts running a tween; takes it out again (a sequence adopted it).
  static void Add(std::shared_ptr<TweenCore> tween);
  static void Take(TweenCore* tween);
};

}  // namespace kit
