#pragma once
// A ray in world space. Rays from the orthographic cameras start in the camera's plane and
// run along +z, into the scene.
#include "engine/core/Math.h"

namespace engine {

struct Ray {
  Vec3 origin;
  Vec3 direction{0, 0, 1};
  constexpr Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
