/*
 * Computes a mesh's derived data only on request: editing the vertices leaves bounds and normals
 * stale until the matching Recalculate call.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {

void Mesh::Clear() {
  vertices.clear();
  uv.clear();
  colors.clear();
  triangles.clear();
  normals.clear();
  tangents.clear();
  bounds = {};
}

void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    bounds = {};
    return;
  }
  Vec2 lo = vertices[0].xy(), hi = lo;
  for (const Vec3& v : vertices) {
    lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
    hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
  }
  bounds = Rect::MinMax(lo, hi);
}

void Mesh::RecalculateNormals() { normals.assign(vertices.size(), Vec3{0, 0, -1}); }

bool Mesh::IsTriangleValid(int t) const {
  if (t < 0) return false;
  size_t base = static_cast<size_t>(t) * 3;
  // A trailing partial triangle fails here: with 7 indices, t = 2 needs 9, so the loop below never
  // reads past the array.
  if (base + 3 > triangles.size()) return false;
  for (size_t k = base; k < base + 3; ++k)
    if (triangles[k] < 0 || triangles[k] >= vertexCount()) return false;
  return true;
}

}  // namespace engine
