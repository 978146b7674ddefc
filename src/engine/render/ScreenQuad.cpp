/*
 * Builds a two-triangle mesh over the whole screen by unprojecting its four corners through a
 * camera.
 */
#include "engine/render/ScreenQuad.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Screen.h"

namespace engine {

void FillScreenQuad(Mesh& mesh, const Camera& camera, Vec3 origin) {
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // Camera z and this depth sum to 0.01: a camera at z = -10 gives 10.01.
  const float depth = 0.01f - camera.gameObject()->position().z;
  mesh.Clear();
  for (Vec2 corner : {Vec2{0, 0}, Vec2{0, h}, Vec2{w, h}, Vec2{w, 0}}) {
    const Vec3 p = camera.ScreenToWorldPoint({corner.x, corner.y, depth}) - origin;
    mesh.vertices.push_back({p.x, p.y, 0});
  }
  // Same order as the corners above: bottom-left, top-left, top-right, bottom-right.
  mesh.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  mesh.triangles = {0, 1, 2, 0, 2, 3};
  mesh.RecalculateNormals();
  mesh.RecalculateBounds();
  mesh.tangents.assign(4, {1, 0, 0, -1});
}

}  // namespace engine
