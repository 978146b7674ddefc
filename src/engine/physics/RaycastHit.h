#pragma once
#include "engine/core/Math.h"

namespace engine {

class Collider;

// Where a ray met a collider: the world point, the distance along the ray, the triangle and
// its barycentric weights, and the texture coordinate interpolated from its vertices.
struct RaycastHit {
  Vec3 point;
  Vec2 textureCoord;
  float distance = 0;
  int triangleIndex = -1;
  Vec3 barycentricCoordinate;
  Collider* collider = nullptr;
};

}  // namespace engine
