/*
 * Asks each collider on a chosen layer for its own nearest hit and keeps the closest. At equal
 * distances the collider enabled first wins, and without a hit the caller's hit stays unchanged.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

namespace engine {

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask) {
  bool found = false;
  for (Collider* collider : Collider::all()) {
    if (!LayerMask::Contains(layerMask, collider->gameObject()->layer)) continue;
    RaycastHit candidate;
    if (!collider->Raycast(ray, maxDistance, candidate)) continue;
    if (found && candidate.distance >= hit.distance) continue;
    hit = candidate;
    found = true;
  }
  return found;
}

}  // namespace engine
