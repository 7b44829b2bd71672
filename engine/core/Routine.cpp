/*
 * Records on the promise what a routine is waiting for whenever it awaits one of the wait types.
 * The awaiter returned does nothing but suspend, so these fields are all that a resumer has to go
 * by.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace engine {

using P = Routine::promise_type;

Routine::WaitAwaiter P::await_transform(WaitForSeconds w) {
  kind = WaitKind::GameTime;
  // An absolute deadline: waiting 0.5 at time 2.0 stores 2.5.
  until = Time::time() + w.seconds;
  frame = Time::frameCount();
  return {};
}

Routine::WaitAwaiter P::await_transform(WaitForSecondsRealtime w) {
  kind = WaitKind::RealTime;
  until = Time::unscaledTime() + w.seconds;
  frame = Time::frameCount();
  return {};
}

Routine::WaitAwaiter P::await_transform(NextFrame) {
  kind = WaitKind::NextFrame;
  frame = Time::frameCount();
  return {};
}

Routine::WaitAwaiter P::await_transform(EndOfFrame) {
  kind = WaitKind::EndOfFrame;
  frame = Time::frameCount();
  return {};
}

Routine::WaitAwaiter P::await_transform(WaitUntil w) {
  kind = WaitKind::Until;
  condition = std::move(w.condition);
  frame = Time::frameCount();
  return {};
}

}  // namespace engine
