#pragma once
// What a tween factory returns: settings that chain, and control over the tween afterwards.
// Copies share the tween. An empty handle (a refused tween) accepts every call and does
// nothing; it reads as neither playing nor complete.
//
//   kit::Tween::Scale(banner, 1.0f, 0.7f).SetEase(kit::Ease::InOutBack).OnComplete(done);
#include <cstdint>
#include <functional>
#include <memory>

#include "kit/tween/Ease.h"
#include "kit/tween/TweenCore.h"

namespace kit {

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::shared_ptr<TweenCore> tween) : _tween(std::move(tween)) {}

  TweenHandle& SetEase(Ease ease);
  TweenHandle& SetDelay(float seconds);
  // count -1 loops forever; Yoyo plays every second pass backwards.
  TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
  // Real time keeps running while the game is paused (time scale 0); inside a sequence the
  // sequence's clock counts.
  TweenHandle& SetRealTime(bool realTime = true);
  TweenHandle& OnComplete(std::function<void()> fn);
  // After every update, with the eased progress of the current pass.
  TweenHandle& OnStep(std::function<void(float)> fn);

  // Ends it; with complete it first jumps to the end, running its callbacks.
  void Stop(bool complete = false);
  void Kill(bool complete = false) { Stop(complete); }
  // Back to the start values, paused; Play runs it again from the beginning.
  void Rewind();
  void Pause();
  void Play();
  bool IsPlaying() const;
  bool IsComplete() const;
  bool IsValid() const { return _tween != nullptr; }
  // For Tweens::Kill; 0 for an empty handle.
  std::uint64_t Id() const;

  const std::shared_ptr<TweenCore>& Core() const { return _tween; }

 protected:
  std::shared_ptr<TweenCore> _tween;
};

}  // namespace kit
