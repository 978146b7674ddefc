#pragma once
// Geometry scratch shared by the draws of a frame: a renderer fills it in target pixels and
// hands it to the device (which copies it into its batch), then the next renderer refills
// it. Its capacity stays, so a steady frame allocates nothing.
#include <vector>

#include "engine/render/RenderDevice.h"

namespace engine {

struct DrawBuffer {
  std::vector<Vertex> vertices;
  std::vector<int> indices;

  void Clear() {
    vertices.clear();
    indices.clear();
  }
  int nextIndex() const { return static_cast<int>(vertices.size()); }
  void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
  // The two triangles of a quad over existing vertices, split along bottom-left to top-right.
  void AddQuadIndices(int bottomLeft, int bottomRight, int topRight, int topLeft) {
    AddTriangle(bottomLeft, bottomRight, topRight);
    AddTriangle(bottomLeft, topRight, topLeft);
  }
  // Four corners in order around the quad (bottom-left, bottom-right, top-right, top-left).
  void AddQuad(const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color32 color) {
    int base = nextIndex();
    for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], color, uvs[i]});
    AddQuadIndices(base, base + 1, base + 2, base + 3);
  }
  // An axis-aligned rectangle mapped through a transform, with the uv rectangle on it.
  void AddRect(const Rect& rect, const Rect& uv, const Affine2& transform, Color32 color) {
    AddQuad({transform.Apply(rect.min()), transform.Apply({rect.xMax(), rect.y}), transform.Apply(rect.max()),
             transform.Apply({rect.x, rect.yMax()})},
            {uv.min(), {uv.xMax(), uv.y}, uv.max(), {uv.x, uv.yMax()}}, color);
  }
  void Transform(const Affine2& transform, size_t fromVertex = 0) {
    for (size_t i = fromVertex; i < vertices.size(); ++i) vertices[i].position = transform.Apply(vertices[i].position);
  }
};

}  // namespace engine
