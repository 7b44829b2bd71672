#include "kit/tween/SequenceTween.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "kit/tween/Tweens.h"

namespace kit {
namespace {
bool Refuse(const char* step, const char* why) {
  engine::Log::Warning(std::string("tween sequence: ") + step + " refused, " + why);
  return false;
}
}  // namespace

bool SequenceTween::Append(const std::shared_ptr<TweenCore>& tween) {
  return Place(tween, _end, "Append");
}

bool SequenceTween::Join(const std::shared_ptr<TweenCore>& tween) {
  return Place(tween, _lastStart, "Join");
}

bool SequenceTween::AppendInterval(float seconds) {
  if (Started()) return Refuse("AppendInterval", "the sequence has already begun");
  if (!(seconds >= 0.0f)) return Refuse("AppendInterval", "the interval is negative");
  _end += seconds;
  SetSpan(static_cast<float>(_end));
  return true;
}

bool SequenceTween::AppendCallback(std::function<void()> fn) {
  if (Started()) return Refuse("AppendCallback", "the sequence has already begun");
  if (!fn) return Refuse("AppendCallback", "the callback is empty");
  _callbacks.push_back({_end, std::move(fn)});
  return true;
}

bool SequenceTween::Place(const std::shared_ptr<TweenCore>& tween, double start, const char* step) {
  if (Started()) return Refuse(step, "the sequence has already begun");
  if (!tween) return Refuse(step, "no tween");
  if (tween.get() == this) return Refuse(step, "a sequence cannot hold itself");
  if (tween->IsKilled()) return Refuse(step, "the tween was stopped");
  if (tween->Owned()) return Refuse(step, "the tween already belongs to a sequence");
  if (tween->Started()) return Refuse(step, "the tween is already running");
  for (auto up = Owner(); up; up = up->Owner())
    if (up == tween) return Refuse(step, "the tween holds this sequence");
  if (tween->Infinite()) {
    engine::Log::Warning("tween sequence: a tween that loops forever plays once in a sequence");
    tween->SetLoops(1, tween->LoopKind());
  }
  Tweens::Take(tween.get());
  tween->SetOwner(shared_from_this());
  _items.push_back({tween, start});
  _lastStart = start;
  _end = std::max(_end, start + tween->Span());
  SetSpan(static_cast<float>(_end));
  return true;
}

int SequenceTween::KillTarget(const engine::Object* target, bool complete) {
  int killed = 0;
  for (auto& item : _items) killed += item.tween->KillTarget(target, complete);
  return killed;
}

bool SequenceTween::Forward(int loop) const {
  return LoopKind() == LoopType::Restart || loop % 2 == 0;
}

void SequenceTween::Apply(float eased, int loop) {
  const double head = static_cast<double>(eased) * _end;
  MoveItems(head);
  if (loop == _headLoop) {
    if (Forward(loop) && head > _head) {
      RunCallbacks(_head, head);
      _head = head;
    }
    return;
  }
  // A new pass: finish the old one if it ran forward, then start this one from its beginning.
  if (Forward(_headLoop)) RunCallbacks(_head, _end);
  _headLoop = loop;
  _head = -1.0;
  if (Forward(loop)) {
    RunCallbacks(_head, head);
    _head = head;
  }
}

void SequenceTween::MoveItems(double head) {
  // Items the head went back before are reset latest first, so the earliest one's start
  // values are what remains; then the rest play in order, each over the ones before it.
  for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
    if (head - it->start < 0.0 && it->last >= 0.0 && !it->tween->IsKilled()) it->tween->Restore();
  }
  for (auto& item : _items) {
    const double local = head - item.start;
    const double span = item.tween->Span();
    // Finished and still past its end: leave it, so later changes to the target stand.
    if (local >= 0.0 && !(item.last >= span && local >= span)) item.tween->Goto(local);
    item.last = local;
  }
}

void SequenceTween::RunCallbacks(double from, double to) {
  // Added in time order, and the list is fixed once playing.
  for (const auto& cb : _callbacks)
    if (cb.at > from && cb.at <= to) cb.fn();
}

void SequenceTween::RestoreStart() {
  for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
    if (it->last >= 0.0 && !it->tween->IsKilled()) it->tween->Restore();
    it->last = -std::numeric_limits<double>::infinity();
  }
  _head = -1.0;
  _headLoop = 0;
}

}  // namespace kit
