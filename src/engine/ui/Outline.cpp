/*
 * Grows the mesh to five equal blocks: four tinted copies, each shifted along one diagonal, then
 * the untouched original. With 4 vertices the copies start at 0, 4, 8 and 12 and the original at
 * 16.
 */
#include "engine/ui/Outline.h"

#include "engine/ui/VertexHelper.h"

namespace engine::ui {

void Outline::ModifyMesh(VertexHelper& vh) {
  auto& verts = vh.vertices();
  auto& indices = vh.indices();
  const size_t vertCount = verts.size(), indexCount = indices.size();
  if (vertCount == 0) return;
  const Vec2 d = effectDistance_;
  const Vec2 shifts[4] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
  const Color32 tint = Color32::From(effectColor_);
  // Copies first, original last, so the original draws on top.
  verts.resize(vertCount * 5);
  indices.resize(indexCount * 5);
  // The original must reach the last block before the first copy overwrites its old place.
  for (size_t i = 0; i < vertCount; ++i) verts[vertCount * 4 + i] = verts[i];
  for (size_t i = 0; i < indexCount; ++i) indices[indexCount * 4 + i] = indices[i] + static_cast<int>(vertCount * 4);
  for (int copy = 0; copy < 4; ++copy) {
    for (size_t i = 0; i < vertCount; ++i) {
      Vertex v = verts[vertCount * 4 + i];
      v.position += shifts[copy];
      // Adding 127 rounds to nearest: 128 times 127 gives 64, where plain division gives 63.
      const uint8_t alpha = useGraphicAlpha_ ? static_cast<uint8_t>((tint.a * v.color.a + 127) / 255) : tint.a;
      v.color = {tint.r, tint.g, tint.b, alpha};
      verts[vertCount * copy + i] = v;
    }
    // The saved indices already carry the four-block offset, so it comes off before the copy's own
    // is added.
    for (size_t i = 0; i < indexCount; ++i)
      indices[indexCount * copy + i] = indices[indexCount * 4 + i] - static_cast<int>(vertCount * 4) +
                                       static_cast<int>(vertCount * copy);
  }
}

}  // namespace engine::ui
