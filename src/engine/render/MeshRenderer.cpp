/*
 * Turns the mesh of the object's MeshFilter into target-pixel vertices on the CPU and passes them
 * to Submit. Both bounds and Draw transform the vertices afresh, so neither relies on Mesh::bounds
 * being current.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/render/DrawBuffer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Texture.h"

namespace engine {

const Mesh* MeshRenderer::mesh() const {
  auto* filter = GetComponent<MeshFilter>();
  return filter ? filter->sharedMesh.get() : nullptr;
}

Rect MeshRenderer::bounds() const {
  const Mesh* m = mesh();
  if (!m || m->vertices.empty()) return {};
  Affine2 world = gameObject()->WorldMatrix();
  Vec2 first = world.Apply(m->vertices[0].xy()), lo = first, hi = first;
  for (const Vec3& v : m->vertices) {
    Vec2 p = world.Apply(v.xy());
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return Rect::MinMax(lo, hi);
}

void MeshRenderer::Draw(RenderContext& context) {
  const Mesh* m = mesh();
  if (!m || m->triangles.empty()) return;
  // The right-hand matrix applies first: local to world, then world to target pixels.
  Affine2 toTarget = context.worldToTarget * gameObject()->WorldMatrix();
  Color tint = materialColor();
  bool tinted = tint != Color::white();
  // An array whose length differs from the vertex count is ignored whole, which keeps the indexing
  // below in range: 3 colours for 4 vertices draw as white.
  bool hasUv = m->uv.size() == m->vertices.size(), hasColors = m->colors.size() == m->vertices.size();
  DrawBuffer& out = context.buffer;
  out.vertices.resize(m->vertices.size());
  for (size_t i = 0; i < m->vertices.size(); ++i) {
    Color32 c = hasColors ? m->colors[i] : Color32{255, 255, 255, 255};
    if (tinted) c = Color32::From(c.ToColor() * tint);
    out.vertices[i] = {toTarget.Apply(m->vertices[i].xy()), c, hasUv ? m->uv[i] : Vec2{}};
  }
  // Mesh indices can be copied unchanged because the buffer's vertices were replaced, not appended
  // to, so both number them alike.
  out.indices.clear();
  for (int t = 0; t < m->triangleCount(); ++t) {
    if (!m->IsTriangleValid(t)) continue;
    auto first = m->triangles.begin() + t * 3;
    out.indices.insert(out.indices.end(), first, first + 3);
  }
  Submit(context, texture ? texture.get() : materialTexture());
}

}  // namespace engine
