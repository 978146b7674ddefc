#pragma once
// Holds the mesh of its object, drawn by a MeshRenderer and hit by a MeshCollider on the
// same object.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
 public:
  std::shared_ptr<Mesh> sharedMesh;
  // The mesh, created empty on first use.
  Mesh& mesh() {
    if (!sharedMesh) sharedMesh = std::make_shared<Mesh>();
    return *sharedMesh;
  }
};

}  // namespace engine
