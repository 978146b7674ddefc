/*
 * Tests whether a pixel lies on a region's mesh and measures the mesh. Both walk the index list
 * three at a time and rest on Side, a cross product whose sign tells the side of an edge and whose
 * size is twice a triangle's area.
 */
#include "colorbynumber/levels/Region.h"

#include <algorithm>
#include <cmath>

namespace Plumwick::PictureColoring {
namespace {
float Side(engine::Vec2 p, engine::Vec2 u, engine::Vec2 v) {
  return (p.x - v.x) * (u.y - v.y) - (u.x - v.x) * (p.y - v.y);
}
}  // namespace

bool Region::ContainsPixel(int32_t x, int32_t y) const {
  if (!bounds.Contains(x, y)) return false;
  // Mesh points count from the bounds' lower corner, so the pixel is shifted there: with minX 100,
  // x 103 is tested as 3.
  const engine::Vec2 p{static_cast<float>(x) - static_cast<float>(bounds.minX),
                       static_cast<float>(y) - static_cast<float>(bounds.minY)};
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    if (TriangleContains(p, points[triangles[i]], points[triangles[i + 1]], points[triangles[i + 2]]))
      return true;
  }
  return false;
}

double Region::Area() const {
  double twice = 0;
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const engine::Vec2 a = points[triangles[i]], b = points[triangles[i + 1]], c = points[triangles[i + 2]];
    // Without abs, triangles of opposite winding would cancel out. (0,0), (4,0), (0,3) adds 12,
    // which makes an area of 6.
    twice += std::abs(static_cast<double>(Side(a, b, c)));
  }
  return twice / 2;
}

bool Region::TriangleContains(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) {
  // The box test also guards flat triangles: for points on one line all three sides are 0, which
  // would accept a point far along that line.
  if (p.x < std::min({a.x, b.x, c.x}) || p.x > std::max({a.x, b.x, c.x})) return false;
  if (p.y < std::min({a.y, b.y, c.y}) || p.y > std::max({a.y, b.y, c.y})) return false;
  const float d1 = Side(p, a, b), d2 = Side(p, b, c), d3 = Side(p, c, a);
  const bool hasNegative = d1 < 0 || d2 < 0 || d3 < 0;
  const bool hasPositive = d1 > 0 || d2 > 0 || d3 > 0;
  // Zeros count for neither sign, so a point on an edge or corner is inside.
  return !(hasNegative && hasPositive);
}

}  // namespace Plumwick::PictureColoring
