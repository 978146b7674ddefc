/*
 * Moves the shared static clocks on: Advance for a frame, Skip for time without one, Reset back to
 * the start values.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::Advance(float unscaledStep) {
  unscaledStep = std::clamp(unscaledStep, 0.f, 1.f / 3.f);  // a stall must not teleport tweens
  unscaledDeltaTime = unscaledStep;
  deltaTime = unscaledStep * timeScale;
  // The first frame seeds the average; later ones close a fifth of the gap, so 0.010 followed by a
  // 0.020 frame gives 0.012.
  smoothDeltaTime = frameCount == 0 ? deltaTime : smoothDeltaTime + (deltaTime - smoothDeltaTime) * 0.2f;
  time += deltaTime;
  unscaledTime += unscaledStep;
  realtimeSinceStartup += unscaledStep;
  ++frameCount;
}

void Time::Skip(double unscaledSeconds) {
  if (unscaledSeconds <= 0) return;
  time += unscaledSeconds * timeScale;
  unscaledTime += unscaledSeconds;
  realtimeSinceStartup += unscaledSeconds;
}

void Time::Reset() {
  deltaTime = unscaledDeltaTime = smoothDeltaTime = 0;
  timeScale = 1;
  time = unscaledTime = realtimeSinceStartup = 0;
  frameCount = 0;
}

}  // namespace engine
