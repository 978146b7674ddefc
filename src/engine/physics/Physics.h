#pragma once
// Ray casts against the enabled colliders on active objects.
#include <cstdint>
#include <limits>

#include "engine/physics/RaycastHit.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Ray.h"

namespace engine {

class Physics {
 public:
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  // The nearest hit within maxDistance on a collider whose object's layer is in layerMask.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                      uint32_t layerMask = LayerMask::Everything);
};

}  // namespace engine
