#pragma once
// The one clock. The app loop advances it once per step: in real time by the wall time since
// the step before, sleep included (engine/app/AppHost bounds the jumps); at --fixed-dt by
// exactly that step. Every routine, tween, countdown and controller reads this one clock.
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

  // Called by the engine at the start of each step with the unscaled time that passed.
  static void Advance(float unscaledStep);
  static void Reset();
};

}  // namespace engine
