#include "engine/backend/sdl/SoftwareRectangles.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

enum class Pair { Triangles, ExactRectangle, WrongRectangle };

struct Classified {
  Pair pair;
  int a = -1, b = -1;
};


bool WholeTexel(float uv, int size) {
  const float texel = uv * static_cast<float>(size);
  return texel == std::floor(texel);
}

// Picks the corners the way SDL does: A the top-left, B the bottom-right of the triangle
// (positions are SDL's, y down), C its third vertex, C2 the previous triangle's other one.
Classified Classify(const std::vector<Vertex>& v, const int (&prev)[3], const int (&tri)[3], Vec2Int textureSize) {
  int shared = 0;
  for (int p : prev) shared += (p == tri[0] || p == tri[1] || p == tri[2]) ? 1 : 0;
  if (shared != 2) return {Pair::Triangles};
  const Vec2 p0 = v[tri[0]].position, p1 = v[tri[1]].position, p2 = v[tri[2]].position;
  int a, b;
  if (p0.x <= p1.x && p0.y <= p1.y) a = (p0.x <= p2.x && p0.y <= p2.y) ? tri[0] : tri[2];
  else a = (p1.x <= p2.x && p1.y <= p2.y) ? tri[1] : tri[2];
  if (p0.x >= p1.x && p0.y >= p1.y) b = (p0.x >= p2.x && p0.y >= p2.y) ? tri[0] : tri[2];
  else b = (p1.x >= p2.x && p1.y >= p2.y) ? tri[1] : tri[2];
  auto other = [a, b](const int (&t)[3]) { return t[0] != a && t[0] != b ? t[0] : (t[1] != a && t[1] != b ? t[1] : t[2]); };
  const int c = other(tri), c2 = other(prev);
  const Vertex &va = v[a], &vb = v[b], &vc = v[c], &vc2 = v[c2];
  auto rectangular = [&](const Vertex& corner) {
    return (va.position.x == corner.position.x && vb.position.y == corner.position.y) ||
           (va.position.y == corner.position.y && vb.position.x == corner.position.x);
  };
  if (!rectangular(vc) || !rectangular(vc2)) return {Pair::Triangles};
  if (va.color != vb.color || va.color != vc.color || va.color != vc2.color)
    return {Pair::Triangles};
  // SDL's rectangle now: exact when it covers what the two triangles cover and shows their texels.
  if (vc.position == vc2.position) return {Pair::WrongRectangle};  // both triangles on one half
  if (textureSize.x == 0) return {Pair::ExactRectangle, a, b};
  const int w = textureSize.x, h = textureSize.y;
  if (!WholeTexel(va.uv.x, w) || !WholeTexel(va.uv.y, h) || !WholeTexel(vb.uv.x, w) || !WholeTexel(vb.uv.y, h))
    return {Pair::WrongRectangle};
  if (std::lround(va.uv.x * w) == std::lround(vb.uv.x * w) || std::lround(va.uv.y * h) == std::lround(vb.uv.y * h))
    return {Pair::WrongRectangle};
  // The copy maps x onto u and y onto v: a corner at A's x has A's u, at B's y B's v.
  auto mapped = [&](const Vertex& corner) {
    const float u = corner.position.x == va.position.x ? va.uv.x : vb.uv.x;
    const float vv = corner.position.y == va.position.y ? va.uv.y : vb.uv.y;
    return corner.uv.x == u && corner.uv.y == vv;
  };
  if (mapped(vc) && mapped(vc2)) return {Pair::ExactRectangle, a, b};
  return {Pair::WrongRectangle};
}

}  // namespace

void AppendSoftwareTriangles(std::vector<Vertex>& vertices, std::vector<int>& indices, std::span<const int> triangles,
                             int base, Vec2Int textureSize, std::vector<SoftwareRectangle>& rectangles) {
  int prev[3] = {-1, -1, -1};
  for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
    int tri[3] = {base + triangles[t], base + triangles[t + 1], base + triangles[t + 2]};
    const Classified classified = prev[0] < 0 ? Classified{Pair::Triangles} : Classify(vertices, prev, tri, textureSize);
    const Pair pair = classified.pair;
    if (pair == Pair::ExactRectangle) rectangles.push_back({indices.size() - 3, classified.a, classified.b});
    if (pair == Pair::WrongRectangle) {
      for (int& i : tri) {
        const Vertex copy = vertices[i];
        vertices.push_back(copy);
        i = static_cast<int>(vertices.size()) - 1;
      }
    }
    indices.insert(indices.end(), std::begin(tri), std::end(tri));
    // After a rectangle SDL starts pairing afresh; otherwise this triangle waits for the next.
    if (pair == Pair::ExactRectangle) prev[0] = -1;
    else std::copy(std::begin(tri), std::end(tri), prev);
  }
}

}  // namespace engine
