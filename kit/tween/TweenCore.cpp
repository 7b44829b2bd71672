/*
 * Places a tween on its time line and keeps its play state. Goto is the centre: it waits out the
 * delay, has the start values read once, and turns the time into a pass and an eased progress for
 * Apply. Advance feeds it from the runner, and Kill uses it to jump to the end. _captured marks
 * that the start values were read, which is also what Started reports.
 */
#include "kit/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "kit/tween/Tweens.h"

namespace kit {
namespace {
std::uint64_t g_nextId = 1;

// NaN fails the comparison and becomes 0 as well.
float NonNegative(float seconds) { return seconds > 0.0f ? seconds : 0.0f; }
}  // namespace

TweenCore::TweenCore() : _id(g_nextId++) {}

void TweenCore::SetDuration(float seconds) { _duration = NonNegative(seconds); }
void TweenCore::SetDelay(float seconds) { _delay = NonNegative(seconds); }

void TweenCore::SetLoops(int count, LoopType type) {
  _loops = count < 0 ? -1 : std::max(count, 1);
  _loopType = type;
}

void TweenCore::SetTarget(engine::Object* target, engine::GameObject* targetObject) {
  _hasTarget = true;
  _target = engine::Ref<engine::Object>(target);
  _targetRaw = target;
  _targetObject = targetObject;
}

// A delay of 0.5 and three passes of 2 seconds give 6.5.
double TweenCore::Span() const {
  if (Infinite()) return std::numeric_limits<double>::infinity();
  return static_cast<double>(_delay) + static_cast<double>(_duration) * _loops;
}

bool TweenCore::TargetAlive() const { return !_hasTarget || _target.get() != nullptr; }

bool TweenCore::IsPlaying() const {
  if (_killed || _complete || _paused) return false;
  if (auto owner = _owner.lock()) return owner->IsPlaying();
  return _inRunner;
}

// A completed tween needs Rewind first. If the runner has dropped it by then, it is added again
// here.
void TweenCore::Play() {
  if (_killed || _complete || Owned()) return;
  _paused = false;
  if (!_inRunner) Tweens::Add(shared_from_this());
}

void TweenCore::Kill(bool complete) {
  if (_killed) return;
  if (complete && !_complete && TargetAlive()) {
    if (!Infinite()) {
      Goto(Span());
    } else {
      // Forever has no end: finish the pass it is in.
      if (!_captured) {
        Begin();
        _captured = true;
      }
      Apply(1.0f, 0);
      FireComplete();
    }
  }
  // Set last, because Goto returns at once on a killed tween and the jump to the end would be
  // lost.
  _killed = true;
}

void TweenCore::Rewind() {
  if (_killed) return;
  if (TargetAlive()) Restore();
  _time = 0.0;
  _complete = false;
  _paused = true;
}

void TweenCore::Restore() {
  if (_captured && TargetAlive()) RestoreStart();
  _complete = false;
}

int TweenCore::KillTarget(const engine::Object* target, bool complete) {
  if (_killed || !_hasTarget || !TargetAlive() || target == nullptr) return 0;
  if (target != _targetRaw && target != _targetObject) return 0;
  Kill(complete);
  return 1;
}

void TweenCore::Advance(float gameDelta, float realDelta) {
  if (_killed || _paused || _complete) return;
  Goto(_time + (_realTime ? realDelta : gameDelta));
}

void TweenCore::Goto(double time) {
  if (_killed) return;
  if (!TargetAlive()) {
    _killed = true;
    return;
  }
  _time = std::max(0.0, time);
  if (_time < _delay) {
    Restore();
    return;
  }
  if (!_captured) {
    Begin();
    _captured = true;
  }
  const double active = _time - _delay;
  const bool atEnd = !Infinite() && _time >= Span();
  int loop = 0;
  float progress = 1.0f;
  // At the end the last pass is taken at full progress. With three passes of 2 seconds, time 6
  // would otherwise floor to pass 3 at progress 0.
  if (atEnd || _duration <= 0.0f) {
    loop = Infinite() ? 0 : _loops - 1;
  } else {
    loop = static_cast<int>(std::floor(active / _duration));
    progress = static_cast<float>((active - static_cast<double>(loop) * _duration) / _duration);
  }
  // Odd passes run backwards, so 0.25 into pass 1 becomes 0.75, and an even number of passes ends
  // on the start values.
  if (_loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1.0f - progress;
  const float eased = EaseValue(_ease, progress);
  Apply(eased, loop);
  if (_onStep) {
    auto step = _onStep;  // the callback may replace itself
    step(eased);
  }
  if (atEnd) {
    FireComplete();
  } else {
    _complete = false;
  }
}

void TweenCore::FireComplete() {
  if (_complete) return;
  // Set before the callback runs, so a callback that kills this tween with complete does not fire
  // it twice.
  _complete = true;
  if (_onComplete) {
    auto done = _onComplete;
    done();
  }
}

}  // namespace kit
