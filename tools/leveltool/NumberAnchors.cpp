/*
 * Finds each region's number position from an exact distance field. SquaredDistances marks edge
 * pixels 0 and the rest Far, then runs Transform1d down the columns and across the rows, since a
 * squared distance splits into a vertical and a horizontal part. PlaceNumbers keeps the largest
 * value per label. Labels index the regions vector directly, so it must already hold the regions
 * in label order.
 */
#include "NumberAnchors.h"

#include <algorithm>
#include <cmath>

namespace leveltool {
namespace {
// Finite on purpose: the transform subtracts samples, and infinity minus infinity would be NaN.
constexpr double Far = 1e20;

// Squared distance transform of one line of samples (Felzenszwalb and Huttenlocher).
void Transform1d(std::vector<double>& f) {
  const int n = static_cast<int>(f.size());
  std::vector<double> d(n), z(n + 1);
  std::vector<int> v(n);
  int k = 0;
  v[0] = 0;
  z[0] = -Far;
  z[1] = Far;
  for (int q = 1; q < n; ++q) {
    // s is where the parabola of q starts to undercut the last one kept; one that begins at or
    // beyond s is dropped. The padding puts a 0 at index 0, so s against that first parabola is
    // positive and k cannot fall below 0.
    double s = ((f[q] + double(q) * q) - (f[v[k]] + double(v[k]) * v[k])) / (2.0 * q - 2.0 * v[k]);
    while (s <= z[k]) {
      --k;
      s = ((f[q] + double(q) * q) - (f[v[k]] + double(v[k]) * v[k])) / (2.0 * q - 2.0 * v[k]);
    }
    ++k;
    v[k] = q;
    z[k] = s;
    z[k + 1] = Far;
  }
  k = 0;
  // Example: 0, Far, Far, Far, 0 becomes 0, 1, 4, 1, 0.
  for (int q = 0; q < n; ++q) {
    while (z[k + 1] < q) ++k;
    d[q] = double(q - v[k]) * (q - v[k]) + f[v[k]];
  }
  f = std::move(d);
}

bool IsEdge(const RegionMap& map, int x, int row) {
  const int32_t label = map.At(x, row);
  if (label == RegionMap::Line) return true;
  return (x > 0 && map.At(x - 1, row) != label) || (x + 1 < map.width && map.At(x + 1, row) != label) ||
         (row > 0 && map.At(x, row - 1) != label) || (row + 1 < map.height && map.At(x, row + 1) != label);
}

// Squared distances on a grid padded by one edge pixel all round, so the picture's border counts.
std::vector<double> SquaredDistances(const RegionMap& map) {
  const int w = map.width + 2, h = map.height + 2;
  std::vector<double> grid(static_cast<size_t>(w) * h, 0);
  for (int row = 0; row < map.height; ++row)
    for (int x = 0; x < map.width; ++x)
      grid[size_t(row + 1) * w + x + 1] = IsEdge(map, x, row) ? 0 : Far;
  std::vector<double> line;
  for (int x = 0; x < w; ++x) {
    line.resize(h);
    for (int y = 0; y < h; ++y) line[y] = grid[size_t(y) * w + x];
    Transform1d(line);
    for (int y = 0; y < h; ++y) grid[size_t(y) * w + x] = line[y];
  }
  for (int y = 0; y < h; ++y) {
    line.assign(grid.begin() + size_t(y) * w, grid.begin() + size_t(y + 1) * w);
    Transform1d(line);
    std::copy(line.begin(), line.end(), grid.begin() + size_t(y) * w);
  }
  return grid;
}
}  // namespace

void PlaceNumbers(const RegionMap& map, std::vector<Plumwick::PictureColoring::Region>& regions) {
  const std::vector<double> distances = SquaredDistances(map);
  std::vector<double> best(regions.size(), -1);
  for (int row = 0; row < map.height; ++row) {
    for (int x = 0; x < map.width; ++x) {
      const int32_t label = map.At(x, row);
      if (label == RegionMap::Line) continue;
      const double d = distances[size_t(row + 1) * (map.width + 2) + x + 1];
      // Starting from -1 lets a region made only of edge pixels (d = 0) still get a position; on
      // ties the first in scan order stays.
      if (d <= best[label]) continue;
      best[label] = d;
      regions[label].numberX = x;
      regions[label].numberY = map.height - 1 - row;
    }
  }
  for (size_t r = 0; r < regions.size(); ++r)
    regions[r].numberSize = std::max(1, static_cast<int>(std::lround(std::sqrt(std::max(0.0, best[r])))));
}

}  // namespace leveltool
