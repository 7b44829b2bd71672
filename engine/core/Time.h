#pragma once
// The two clocks. Game time is scaled by timeScale (0 stops it); real time is
// not. In fixed-step mode both advance by the step each frame, so runs are
// repeatable and as fast as the machine allows.
#include <cstdint>

namespace engine {

class Time {
 public:
  static double time() { return _time; }                  // game time since start
  static double unscaledTime() { return _unscaledTime; }  // real time since start
  static double realtimeSinceStartup() { return _unscaledTime; }
  static float deltaTime() { return _deltaTime; }
  static float unscaledDeltaTime() { return _unscaledDeltaTime; }
  static float smoothDeltaTime() { return _smoothDeltaTime; }
  static float timeScale() { return _timeScale; }
  static void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
  static float fixedDeltaTime() { return _fixedDeltaTime; }
  static void SetFixedDeltaTime(float step) { _fixedDeltaTime = step; }
  static std::int64_t frameCount() { return _frameCount; }

  // Advances both clocks by a real frame duration (clamped after a hitch).
  static void Advance(float realDelta);
  static void Reset();
  // Longest frame the game sees; a stall beyond it is absorbed.
  static constexpr float kMaxFrameDelta = 0.25f;

 private:
  static inline double _time = 0;
  static inline double _unscaledTime = 0;
  static inline float _deltaTime = 0;
  static inline float _unscaledDeltaTime = 0;
  static inline float _smoothDeltaTime = 1.0f / 60.0f;
  static inline float _timeScale = 1.0f;
  static inline float _fixedDeltaTime = 0.02f;
  static inline std::int64_t _frameCount = 0;
};

}  // namespace engine
