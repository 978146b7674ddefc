#pragma once
// The texel under a texel-space position, held inside the canvas. A pointer hit with texture
// coordinate u or v = 1 lands on column W or row H; it is clamped to W - 1 or H - 1, and so
// are positions off the canvas (including NaN, which goes to 0).
#include "engine/core/Math.h"

namespace Plumwick {

inline int HeldTexel(float v, int size) {
  if (!(v > 0.f) || size <= 0) return 0;
  if (v >= static_cast<float>(size - 1)) return size - 1;
  return static_cast<int>(v);
}

inline engine::Vec2Int HeldTexel(engine::Vec2 position, int width, int height) {
  return {HeldTexel(position.x, width), HeldTexel(position.y, height)};
}

}  // namespace Plumwick
