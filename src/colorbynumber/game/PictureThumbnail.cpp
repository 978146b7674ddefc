#include "colorbynumber/game/PictureThumbnail.h"

#include <algorithm>
#include <cmath>

#include "colorbynumber/levels/LevelSaveData.h"

namespace Plumwick::PictureColoring {
namespace {

// Twice the signed area of a, b and the point: positive when the point lies left of the direction
// a to b, with y upwards. For a (0,0), b (4,0) and the point (1,2) it is 8.
float Edge(engine::Vec2 a, engine::Vec2 b, float px, float py) { return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x); }

// Fills the pixels whose centres lie in the triangle (either winding), row by row as one
// span; image row 0 is the bottom, as picture units are.
void FillTriangle(engine::Image& image, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Color32 color) {
  const float area = Edge(a, b, c.x, c.y);
  if (area == 0) return;
  const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
  const int x1 = std::min(image.width() - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
  const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
  const int y1 = std::min(image.height() - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
  const float sign = area > 0 ? 1.f : -1.f;
  const engine::Vec2 corners[3] = {a, b, c};
  for (int y = y0; y <= y1; ++y) {
    const float py = static_cast<float>(y) + 0.5f;
    // Each edge holds the centres on one side of a point of this row: a span of centres.
    float lo = static_cast<float>(x0), hi = static_cast<float>(x1) + 1;
    bool empty = false;
    for (int e = 0; e < 3; ++e) {
      const engine::Vec2 p = corners[e], q = corners[(e + 1) % 3];
      const float k = -sign * (q.y - p.y), constant = sign * ((q.x - p.x) * (py - p.y) + (q.y - p.y) * p.x);
      if (k > 0) lo = std::max(lo, -constant / k);
      else if (k < 0) hi = std::min(hi, -constant / k);
      else if (constant < 0) empty = true;
    }
    if (empty) continue;
    const int from = std::max(x0, static_cast<int>(std::ceil(lo - 0.5f)));
    const int to = std::min(x1, static_cast<int>(std::floor(hi - 0.5f)));
    if (from <= to) std::fill(image.row(y) + from, image.row(y) + to + 1, color);
  }
}

}  // namespace

engine::Image PictureThumbnail::Render(LevelData& level, int side) {
  // Drawn at twice the size and halved: the lines, a pixel or two across at this size, stay
  // whole instead of breaking up where they fall between pixel centres.
  return RenderSharp(level, 2 * side).Halved();
}

engine::Image PictureThumbnail::RenderSharp(LevelData& level, int side) {
  engine::Image image(side, side, engine::Color32{0, 0, 0, 0});
  const auto geometry = level.LevelFileData();
  if (!geometry || geometry->imageWidth <= 0 || geometry->imageHeight <= 0 || side <= 0) return image;
  const auto record = level.LevelSaveData();
  const float w = static_cast<float>(geometry->imageWidth), h = static_cast<float>(geometry->imageHeight);
  const float fit = static_cast<float>(side) / std::max(w, h);
  const engine::Vec2 origin{(static_cast<float>(side) - w * fit) / 2, (static_cast<float>(side) - h * fit) / 2};
  const int bx0 = static_cast<int>(origin.x), by0 = static_cast<int>(origin.y);
  const int bx1 = std::min(side, static_cast<int>(std::ceil(origin.x + w * fit)));
  const int by1 = std::min(side, static_cast<int>(std::ceil(origin.y + h * fit)));
  for (int y = by0; y < by1; ++y)
    for (int x = bx0; x < bx1; ++x) image.SetPixel(x, y, {0, 0, 0, 255});
  for (const Region& region : geometry->regions) {
    engine::Color32 color{255, 255, 255, 255};
    if (region.colorIndex >= 0 && record->coloredRegions.Contains(region.id) &&
        static_cast<size_t>(region.colorIndex) < geometry->colors.size())
      color = engine::Color32::From(geometry->colors[static_cast<size_t>(region.colorIndex)]);
    const engine::Vec2 base{static_cast<float>(region.bounds.minX), static_cast<float>(region.bounds.minY)};
    auto at = [&](int32_t i) { return origin + (region.points[static_cast<size_t>(i)] + base) * fit; };
    for (size_t t = 0; t + 2 < region.triangles.size(); t += 3)
      FillTriangle(image, at(region.triangles[t]), at(region.triangles[t + 1]), at(region.triangles[t + 2]), color);
  }
  return image;
}

}  // namespace Plumwick::PictureColoring
