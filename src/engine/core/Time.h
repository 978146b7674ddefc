#pragma once
// The one clock. The app loop advances it once per frame (by real time, or by exactly
// --fixed-dt), so every routine, tween and controller sees the same frame time.
namespace engine {

struct Time {
  static inline float deltaTime = 0;          // scaled frame time, seconds
  static inline float unscaledDeltaTime = 0;  // real frame time, seconds
  static inline float smoothDeltaTime = 0;    // scaled frame time, smoothed over recent frames
  static inline float timeScale = 1;
  static inline double time = 0;              // scaled time since start
  static inline double unscaledTime = 0;      // unscaled time since start
  static inline double realtimeSinceStartup = 0;
  static inline long frameCount = 0;

  // Called by the engine at the start of each frame with the unscaled step.
  static void Advance(float unscaledStep);
  // Time that passed with no frame (an idle app asleep): the clocks move on, nothing steps.
  static void Skip(double unscaledSeconds);
  static void Reset();
};

}  // namespace engine
