#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::Advance(float realDelta) {
  // A broken clock reading (NaN) would poison both clocks for good; treat it as no time.
  realDelta = realDelta > 0.0f ? std::min(realDelta, kMaxFrameDelta) : 0.0f;
  _unscaledDeltaTime = realDelta;
  _deltaTime = realDelta * _timeScale;
  _unscaledTime += realDelta;
  _time += _deltaTime;
  // Exponential smoothing, as a frame-time display wants.
  _smoothDeltaTime += (_deltaTime - _smoothDeltaTime) * 0.2f;
  ++_frameCount;
}

void Time::Reset() {
  _time = 0;
  _unscaledTime = 0;
  _deltaTime = 0;
  _unscaledDeltaTime = 0;
  _smoothDeltaTime = 1.0f / 60.0f;
  _timeScale = 1.0f;
  _fixedDeltaTime = 0.02f;
  _frameCount = 0;
}

}  // namespace engine
