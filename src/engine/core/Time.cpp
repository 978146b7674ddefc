/*
 * Steps the shared clock's scaled and unscaled times together, counting a negative step as zero.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::Advance(float unscaledStep) {
  unscaledStep = std::max(unscaledStep, 0.f);
  unscaledDeltaTime = unscaledStep;
  deltaTime = unscaledStep * timeScale;
  // The first frame seeds the average; later ones close a fifth of the gap: 0.010 towards 0.020
  // gives 0.012.
  smoothDeltaTime = frameCount == 0 ? deltaTime : smoothDeltaTime + (deltaTime - smoothDeltaTime) * 0.2f;
  time += deltaTime;
  unscaledTime += unscaledStep;
  realtimeSinceStartup += unscaledStep;
  ++frameCount;
}

void Time::Reset() {
  deltaTime = unscaledDeltaTime = smoothDeltaTime = 0;
  timeScale = 1;
  time = unscaledTime = realtimeSinceStartup = 0;
  frameCount = 0;
}

}  // namespace engine
