/*
 * Appends a quad as four vertices and two triangles, indexed from the vertex count before they go
 * in.
 */
#include "engine/ui/VertexHelper.h"

namespace engine::ui {

void VertexHelper::AddQuad(const Vertex& bl, const Vertex& tl, const Vertex& tr, const Vertex& br) {
  const int base = currentVertCount();
  buffer_.vertices.insert(buffer_.vertices.end(), {bl, tl, tr, br});
  AddTriangle(base, base + 1, base + 2);
  AddTriangle(base + 2, base + 3, base);
}

}  // namespace engine::ui
