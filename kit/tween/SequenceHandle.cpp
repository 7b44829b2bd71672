/*
 * Passes each layout step to the shared sequence and returns the same handle for chaining; on a
 * handle without a sequence, steps do nothing and Length is zero.
 */
#include "kit/tween/SequenceHandle.h"

#include <utility>

namespace kit {

// Taking a SequenceTween here is what the static_cast in Sequence() relies on.
SequenceHandle::SequenceHandle(std::shared_ptr<SequenceTween> sequence)
    : TweenHandle(std::move(sequence)) {}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
  if (_tween) Sequence()->Append(tween.Core());
  return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
  if (_tween) Sequence()->Join(tween.Core());
  return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
  if (_tween) Sequence()->AppendInterval(seconds);
  return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> fn) {
  if (_tween) Sequence()->AppendCallback(std::move(fn));
  return *this;
}

float SequenceHandle::Length() const { return _tween ? Sequence()->Length() : 0.0f; }

}  // namespace kit
