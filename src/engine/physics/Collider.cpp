/*
 * Keeps one program-wide list of enabled colliders, in the order they were enabled, which Physics
 * walks at each cast.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<Collider*>& Registry() {
  static std::vector<Collider*> colliders;
  return colliders;
}

}  // namespace

const std::vector<Collider*>& Collider::all() { return Registry(); }

void Collider::OnEnable() { Registry().push_back(this); }

void Collider::OnDisable() { std::erase(Registry(), this); }

}  // namespace engine
