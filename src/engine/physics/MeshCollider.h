#pragma once
// A collider made of a mesh's triangles (either winding), placed by its object's transform:
// x and y by the world matrix, z by the object's world z plus the vertex z. Uses sharedMesh
// when set, else the MeshFilter's mesh on the same object, read at each ray cast, so a mesh
// rebuilt in place is hit as it is now.
#include <memory>

#include "engine/physics/Collider.h"

namespace engine {

class Mesh;

class MeshCollider : public Collider {
 public:
  std::shared_ptr<Mesh> sharedMesh;

  const Mesh* mesh() const;
  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

}  // namespace engine
