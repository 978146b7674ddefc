#pragma once
// Base of components that rays can hit. Enabled colliders on active objects are known to
// Physics (they join in OnEnable and leave in OnDisable).
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Ray.h"

namespace engine {

class Collider : public Component {
 public:
  // The nearest hit of the ray at a distance in [0, maxDistance]; the ray's direction need
  // not be of unit length (distances are in world units either way).
  virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;

  static const std::vector<Collider*>& all();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
