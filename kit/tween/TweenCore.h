#pragma once
// What every tween shares: timing (delay, duration, loops), easing, callbacks, the clock it
// follows and its play state. Subclasses say what a point on the curve does to their target.
//
// A tween is placed on a time line: `delay`, then `loops` passes of `duration`. Goto(t) puts it
// at time t of that line, which is how the runner advances top-level tweens and how a sequence
// drives the tweens it holds. Start values are read from the target when the first pass begins
// (after the delay), so a tween queued behind another starts from where that one left it.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

#include "engine/core/Object.h"
#include "kit/tween/Ease.h"

namespace engine {
class GameObject;
}

namespace kit {

enum class LoopType { Restart, Yoyo };

class TweenCore : public std::enable_shared_from_this<TweenCore> {
 public:
  TweenCore();
  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  std::uint64_t Id() const { return _id; }

  // Settings.
  void SetDuration(float seconds);
  void SetDelay(float seconds);
  void SetEase(Ease ease) { _ease = ease; }
  // count < 0 loops forever; 0 counts as 1.
  void SetLoops(int count, LoopType type);
  void SetRealTime(bool realTime) { _realTime = realTime; }
  void SetOnComplete(std::function<void()> fn) { _onComplete = std::move(fn); }
  // Runs after each update with the eased progress of the current pass.
  void SetOnStep(std::function<void(float)> fn) { _onStep = std::move(fn); }
  // The object whose destruction ends this tween quietly; its game object counts for KillTarget.
  void SetTarget(engine::Object* target, engine::GameObject* targetObject);

  float Duration() const { return _duration; }
  float Delay() const { return _delay; }
  int Loops() const { return _loops; }
  LoopType LoopKind() const { return _loopType; }
  bool RealTime() const { return _realTime; }
  bool Infinite() const { return _loops < 0; }
  // Delay plus every pass; infinity when looping forever.
  double Span() const;
  double Time() const { return _time; }

  // Play state.
  void Pause() { _paused = true; }
  void Play();
  // Ends the tween; with complete it first jumps to its end (callbacks run).
  void Kill(bool complete);
  // Back to the start values, paused at time 0; Play runs it again.
  void Rewind();
  bool IsPlaying() const;
  bool IsComplete() const { return _complete; }
  bool IsKilled() const { return _killed; }
  bool Started() const { return _captured; }
  // False once the target was destroyed.
  bool TargetAlive() const;
  // Kills itself (or what it holds) when aimed at target or its game object; returns how many.
  virtual int KillTarget(const engine::Object* target, bool complete);

  // Runner and sequence use.
  void Advance(float gameDelta, float realDelta);
  void Goto(double time);
  // Puts the start values back, if they were read.
  void Restore();
  bool InRunner() const { return _inRunner; }
  void SetInRunner(bool in) { _inRunner = in; }
  bool Owned() const { return !_owner.expired(); }
  std::shared_ptr<TweenCore> Owner() const { return _owner.lock(); }
  void SetOwner(const std::shared_ptr<TweenCore>& owner) { _owner = owner; }

 protected:
  // Reads the start values from the target.
  virtual void Begin() = 0;
  // Applies the eased progress; `loop` is the pass it belongs to.
  virtual void Apply(float eased, int loop) = 0;
  // Writes the start values back.
  virtual void RestoreStart() = 0;
  // Sequences recompute their length from their contents.
  void SetSpan(float duration) { _duration = duration; }

 private:
  void FireComplete();

  std::uint64_t _id;
  float _duration = 0.0f;
  float _delay = 0.0f;
  Ease _ease = Ease::Linear;
  int _loops = 1;
  LoopType _loopType = LoopType::Restart;
  bool _realTime = false;
  std::function<void()> _onComplete;
  std::function<void(float)> _onStep;

  bool _hasTarget = false;
  engine::Ref<engine::Object> _target;
  const engine::Object* _targetRaw = nullptr;
  const engine::Object* _targetObject = nullptr;

  double _time = 0.0;
  bool _captured = false;
  bool _paused = false;
  bool _complete = false;
  bool _killed = false;
  bool _inRunner = false;
  std::weak_ptr<TweenCore> _owner;
};

}  // namespace kit
