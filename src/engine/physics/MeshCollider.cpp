/*
 * Casts a ray against a mesh by testing its valid triangles in world space and keeping the nearest
 * hit. Raycast brings the direction to unit length and places the corners, IntersectTriangle gives
 * the distance and corner weights, and those weights then blend the texture coordinate.
 */
#include "engine/physics/MeshCollider.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace engine {
namespace {

// Rays that graze an edge or a corner still hit: the canvas quad's corners are exactly
// where the screen corners cast.
constexpr float kEdgeTolerance = 1e-5f;

Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

struct TriangleHit {
  float t;
  float u, v;  // weights of the second and third corner
};

// Moller-Trumbore, without back-face culling.
bool IntersectTriangle(const Ray& ray, Vec3 a, Vec3 b, Vec3 c, TriangleHit& out) {
  Vec3 e1 = b - a, e2 = c - a;
  Vec3 p = Cross(ray.direction, e2);
  float det = Dot(e1, p);
  // The determinant is near zero when the ray runs parallel to the triangle or the triangle has no
  // area, and cannot be divided by. Taking its absolute value lets both windings through.
  if (std::abs(det) < 1e-12f) return false;
  float inv = 1.f / det;
  Vec3 s = ray.origin - a;
  float u = Dot(s, p) * inv;
  if (u < -kEdgeTolerance || u > 1 + kEdgeTolerance) return false;
  Vec3 q = Cross(s, e1);
  float v = Dot(ray.direction, q) * inv;
  if (v < -kEdgeTolerance || u + v > 1 + kEdgeTolerance) return false;
  out = {Dot(e2, q) * inv, Mathf::Clamp01(u), Mathf::Clamp01(v)};
  // The tolerance can leave the sum just above 1: weights of 0.500004 each pass and are scaled to
  // 0.5, so the first corner's weight does not turn negative.
  float sum = out.u + out.v;
  if (sum > 1) {
    out.u /= sum;
    out.v /= sum;
  }
  return true;
}

}  // namespace

const Mesh* MeshCollider::mesh() const {
  if (sharedMesh) return sharedMesh.get();
  auto* filter = GetComponent<MeshFilter>();
  return filter ? filter->sharedMesh.get() : nullptr;
}

bool MeshCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  const Mesh* m = mesh();
  if (!m) return false;
  float length = ray.direction.Length();
  if (length < 1e-12f) return false;
  // Makes t a world distance: for direction (0, 0, 2) and a triangle 6 units ahead, t is 6 and not
  // 3.
  Ray unit{ray.origin, ray.direction / length};
  Affine2 world = gameObject()->WorldMatrix();
  float z = gameObject()->position().z;
  auto place = [&](int i) { Vec3 v = m->vertices[i]; return Vec3{world.Apply(v.xy()), v.z + z}; };
  bool found = false;
  for (int t = 0; t < m->triangleCount(); ++t) {
    if (!m->IsTriangleValid(t)) continue;
    int ia = m->triangles[t * 3], ib = m->triangles[t * 3 + 1], ic = m->triangles[t * 3 + 2];
    TriangleHit th;
    if (!IntersectTriangle(unit, place(ia), place(ib), place(ic), th)) continue;
    // hit.distance means nothing until found is set. At equal distances the earlier triangle
    // stays, as on an edge shared by two.
    if (th.t < 0 || th.t > maxDistance || (found && th.t >= hit.distance)) continue;
    found = true;
    float w = 1 - th.u - th.v;
    hit.distance = th.t;
    hit.point = unit.GetPoint(th.t);
    hit.triangleIndex = t;
    hit.barycentricCoordinate = {w, th.u, th.v};
    bool hasUv = m->uv.size() == m->vertices.size();
    hit.textureCoord = hasUv ? m->uv[ia] * w + m->uv[ib] * th.u + m->uv[ic] * th.v : Vec2{};
    hit.collider = const_cast<MeshCollider*>(this);
  }
  return found;
}

}  // namespace engine
