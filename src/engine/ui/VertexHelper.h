#pragma once
// The mesh a Graphic builds in PopulateMesh: vertices in the graphic's local units (relative to
// its pivot) with colour and texture coordinates, and triangles as index triples. Mesh effects
// (Outline) rewrite it afterwards. Its buffers are kept between rebuilds, so a rebuild of a
// mesh of the same size allocates nothing. It wraps the renderers' DrawBuffer, so sprite
// geometry (9-slice) is appended by the Sprite itself.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawBuffer.h"
#include "engine/render/RenderDevice.h"

namespace engine::ui {

class VertexHelper {
 public:
  void Clear() { buffer_.Clear(); }
  int currentVertCount() const { return static_cast<int>(buffer_.vertices.size()); }
  int currentIndexCount() const { return static_cast<int>(buffer_.indices.size()); }

  void AddVert(Vec2 position, Color32 color, Vec2 uv) { buffer_.vertices.push_back({position, color, uv}); }
  void AddVert(const Vertex& v) { buffer_.vertices.push_back(v); }
  void AddTriangle(int a, int b, int c) { buffer_.AddTriangle(a, b, c); }
  // Four corners in the order bottom-left, top-left, top-right, bottom-right.
  void AddQuad(const Vertex& bl, const Vertex& tl, const Vertex& tr, const Vertex& br);
  // An axis-aligned quad with texture coordinates spanning uv.
  void AddRect(Rect position, Color32 color, Rect uv) { buffer_.AddRect(position, uv, Affine2{}, color); }

  std::vector<Vertex>& vertices() { return buffer_.vertices; }
  std::vector<int>& indices() { return buffer_.indices; }
  const std::vector<Vertex>& vertices() const { return buffer_.vertices; }
  const std::vector<int>& indices() const { return buffer_.indices; }
  DrawBuffer& buffer() { return buffer_; }

 private:
  DrawBuffer buffer_;
};

}  // namespace engine::ui
