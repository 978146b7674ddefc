#pragma once
// Triangle geometry in the local space of its object: positions, texture coordinates,
// per-vertex colours and triangles (three indices each, either winding). uv and colors may
// be left empty (then (0, 0) and white); triangles naming a missing vertex are skipped
// by the renderer and the ray cast. Shared by MeshFilter and MeshCollider through shared_ptr.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Mesh {
 public:
  std::vector<Vec3> vertices;
  std::vector<Vec2> uv;
  std::vector<Color32> colors;
  std::vector<int> triangles;
  std::vector<Vec3> normals;
  std::vector<Vec4> tangents;
  // xy extent of the vertices as of the last RecalculateBounds.
  Rect bounds;

  int vertexCount() const { return static_cast<int>(vertices.size()); }
  int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
  // Empties every array (capacity is kept, so rebuilding a mesh each frame allocates nothing).
  void Clear();
  void RecalculateBounds();
  // Every mesh is flat and faces the camera, so every normal is (0, 0, -1).
  void RecalculateNormals();
  // Whether triangle t names only existing vertices.
  bool IsTriangleValid(int t) const;
};

}  // namespace engine
