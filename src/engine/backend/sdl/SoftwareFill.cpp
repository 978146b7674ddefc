#include "engine/backend/sdl/SoftwareFill.h"

#include <algorithm>
#include <cstring>
#include <cmath>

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

// Calls span(y, x0, x1) for every row of the triangle that covers pixels x0..x1-1.
template <typename Span>
void ForEachSpan(RectInt clip, Vec2Int a, Vec2Int b, Vec2Int c, Span&& span) {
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
    if (lo <= hi) span(y, static_cast<int>(x0 + lo), static_cast<int>(x0 + hi + 1));
    for (int e = 0; e < 3; ++e) row[e] += rowStep[e];
  }
}

// A texture coordinate in texels, as 32.32 fixed point within one repeat of `size` texels.
class Repeating {
 public:
  static constexpr double kOne = 4294967296.0;
  explicit Repeating(int size) : period_(static_cast<int64_t>(size) << 32) {}
  int64_t Wrap(double texels) const {
    const double size = static_cast<double>(period_) / kOne;
    const double within = texels - std::floor(texels / size) * size;
    return std::clamp<int64_t>(static_cast<int64_t>(within * kOne), 0, period_ - 1);
  }
  // How many steps from `at` stay inside the repeat (at least 1).
  int64_t StepsInside(int64_t at, int64_t step) const { return step == 0 ? INT64_MAX : (period_ - 1 - at) / step + 1; }
  void Wrap(int64_t& at) const {
    if (at >= period_) at -= period_;
  }
  int64_t period() const { return period_; }

 private:
  int64_t period_;
};

// A row of one colour: a few stores, then copies of what is filled already, doubling. The
// compiler leaves a plain loop at one store per pixel; a copy goes many times faster.
void FillRow(uint32_t* row, int64_t count, uint32_t color) {
  const int64_t head = std::min<int64_t>(count, 16);
  for (int64_t i = 0; i < head; ++i) row[i] = color;
  for (int64_t done = head; done < count;) {
    const int64_t n = std::min(done, count - done);
    std::memcpy(row + done, row, static_cast<size_t>(n) * sizeof *row);
    done += n;
  }
}

}  // namespace

void FillSoftwareTriangle(uint32_t* pixels, int pitch, RectInt clip, Vec2Int a, Vec2Int b, Vec2Int c, uint32_t color) {
  ForEachSpan(clip, a, b, c, [&](int y, int x0, int x1) {
    FillRow(pixels + static_cast<int64_t>(y) * pitch + x0, x1 - x0, color);
  });
}

void FillSoftwareTexturedTriangle(uint32_t* pixels, int pitch, RectInt clip, const TexturedCorner (&corners)[3],
                                  const SoftwareTexture& texture) {
  if (texture.width <= 0 || texture.height <= 0) return;
  const TexturedCorner &a = corners[0], &b = corners[1], &c = corners[2];
  // Texture coordinates in texels as planes over the pixels: t(x, y) = t(a) + dx * (x - a.x) + dy * (y - a.y).
  const double ex = b.position.x - a.position.x, ey = b.position.y - a.position.y;
  const double fx = c.position.x - a.position.x, fy = c.position.y - a.position.y;
  const double area = ex * fy - ey * fx;
  if (area == 0) return;
  struct Plane {
    double at, dx, dy;
  };
  auto plane = [&](float ta, float tb, float tc, int size) {
    const double s = size, p = (tb - ta) * s, q = (tc - ta) * s;
    return Plane{ta * s, (p * fy - q * ey) / area, (q * ex - p * fx) / area};
  };
  const Plane pu = plane(a.uv.x, b.uv.x, c.uv.x, texture.width), pv = plane(a.uv.y, b.uv.y, c.uv.y, texture.height);
  const Repeating ru(texture.width), rv(texture.height);
  // A step per pixel to the right, brought into one repeat so that it only ever goes forward.
  auto step = [](const Repeating& r, double texels) {
    const int64_t s = static_cast<int64_t>(std::llround(std::fmod(texels, static_cast<double>(r.period()) / Repeating::kOne) * Repeating::kOne));
    return s < 0 ? s + r.period() : s;
  };
  const int64_t su = step(ru, pu.dx), sv = step(rv, pv.dx);
  ForEachSpan(clip, a.position, b.position, c.position, [&](int y, int x0, int x1) {
    const double cx = x0 + 0.5 - a.position.x, cy = y + 0.5 - a.position.y;
    int64_t u = ru.Wrap(pu.at + pu.dx * cx + pu.dy * cy), v = rv.Wrap(pv.at + pv.dx * cx + pv.dy * cy);
    uint32_t* out = pixels + static_cast<int64_t>(y) * pitch;
    // Runs of pixels before either coordinate leaves its repeat, wrapped only between runs.
    for (int x = x0; x < x1;) {
      const int end = static_cast<int>(std::min<int64_t>({x1, x + ru.StepsInside(u, su), x + rv.StepsInside(v, sv)}));
      for (; x < end; ++x) {
        out[x] = texture.texels[(v >> 32) * texture.width + (u >> 32)];
        u += su;
        v += sv;
      }
      ru.Wrap(u);
      rv.Wrap(v);
    }
  });
}

}  // namespace engine
