#include "engine/backend/sdl/SoftwareFill.h"

#include <algorithm>

namespace engine {
namespace {

// SDL's arithmetic: positions doubled, so that pixel centres fall on odd numbers.
struct Point {
  int64_t x, y;
};

int64_t Cross(Point a, Point b, int64_t cx, int64_t cy) { return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x); }

bool TopLeft(Point a, Point b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

int64_t FloorDiv(int64_t n, int64_t d) { return n / d - ((n % d != 0) && ((n < 0) != (d < 0)) ? 1 : 0); }

}  // namespace

void FillSoftwareTriangle(uint32_t* pixels, int pitch, RectInt clip, Vec2Int a, Vec2Int b, Vec2Int c, uint32_t color) {
  const Point d0{int64_t{a.x} * 2, int64_t{a.y} * 2}, d1{int64_t{b.x} * 2, int64_t{b.y} * 2},
      d2{int64_t{c.x} * 2, int64_t{c.y} * 2};
  int64_t area = Cross(d0, d1, d2.x, d2.y);
  if (area == 0) return;
  // The bounding box in whole pixels, cut to the clip.
  const int minX = std::min({a.x, b.x, c.x}), maxX = std::max({a.x, b.x, c.x});
  const int minY = std::min({a.y, b.y, c.y}), maxY = std::max({a.y, b.y, c.y});
  const int x0 = std::max(minX, clip.x), x1 = std::min(maxX, clip.xMax());
  const int y0 = std::max(minY, clip.y), y1 = std::min(maxY, clip.yMax());
  if (x0 >= x1 || y0 >= y1) return;
  const bool clockwise = area > 0;
  const int64_t sign = clockwise ? 1 : -1;
  // Each edge function w = row + x * step (per pixel to the right), + rowStep per row down.
  const Point edges[3][2] = {{d1, d2}, {d2, d0}, {d0, d1}};
  int64_t row[3], step[3], rowStep[3], bias[3];
  for (int e = 0; e < 3; ++e) {
    const Point p = edges[e][0], q = edges[e][1];
    row[e] = sign * Cross(p, q, int64_t{x0} * 2 + 1, int64_t{y0} * 2 + 1);
    step[e] = sign * (p.y - q.y) * 2;
    rowStep[e] = sign * (q.x - p.x) * 2;
    bias[e] = TopLeft(p, q, clockwise) ? 0 : -1;
  }
  const int64_t width = x1 - x0;
  for (int y = y0; y < y1; ++y) {
    int64_t lo = 0, hi = width - 1;
    for (int e = 0; e < 3 && lo <= hi; ++e) {
      const int64_t w = row[e] + bias[e];  // inside where w + step * x >= 0
      if (step[e] == 0) {
        if (w < 0) hi = -1;
      } else if (step[e] > 0) {
        lo = std::max(lo, -FloorDiv(w, step[e]));
      } else {
        hi = std::min(hi, FloorDiv(w, -step[e]));
      }
    }
    if (lo <= hi) std::fill_n(pixels + static_cast<int64_t>(y) * pitch + x0 + lo, hi - lo + 1, color);
    for (int e = 0; e < 3; ++e) row[e] += rowStep[e];
  }
}

}  // namespace engine
