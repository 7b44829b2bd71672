/*
 * Forwards each call to the shared tween and does nothing on an empty handle, so a chain after a
 * refused tween needs no checks. The setters return the handle itself to keep the chain going.
 */
#include "kit/tween/TweenHandle.h"

#include <utility>

namespace kit {

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (_tween) _tween->SetEase(ease);
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (_tween) _tween->SetDelay(seconds);
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
  if (_tween) _tween->SetLoops(count, type);
  return *this;
}

TweenHandle& TweenHandle::SetRealTime(bool realTime) {
  if (_tween) _tween->SetRealTime(realTime);
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
  if (_tween) _tween->SetOnComplete(std::move(fn));
  return *this;
}

TweenHandle& TweenHandle::OnStep(std::function<void(float)> fn) {
  if (_tween) _tween->SetOnStep(std::move(fn));
  return *this;
}

// This is final: a killed tween ignores Play and Rewind.
void TweenHandle::Stop(bool complete) {
  if (_tween) _tween->Kill(complete);
}

void TweenHandle::Rewind() {
  if (_tween) _tween->Rewind();
}

void TweenHandle::Pause() {
  if (_tween) _tween->Pause();
}

// Has no effect on a tween held by a sequence, which follows its owner.
void TweenHandle::Play() {
  if (_tween) _tween->Play();
}

bool TweenHandle::IsPlaying() const { return _tween && _tween->IsPlaying(); }
bool TweenHandle::IsComplete() const { return _tween && _tween->IsComplete(); }
std::uint64_t TweenHandle::Id() const { return _tween ? _tween->Id() : 0; }

}  // namespace kit
