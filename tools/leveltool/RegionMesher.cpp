#include "RegionMesher.h"

#include <algorithm>
#include <cmath>

namespace leveltool {
namespace {
using Plumwick::PictureColoring::LevelFileData;
using Plumwick::PictureColoring::Region;
using Plumwick::PictureColoring::RegionBounds;

// One run of a region's row with its ends to a fraction of a pixel: left and right in pixel
// edge coordinates (pixel x spans x .. x + 1).
struct Run {
  int row, x0, x1;
  float left = 0, right = 0;
  int below = -1;       // the one run of the next row it is joined to, or -1
  bool joinedAbove = false;
};

// How much of a pixel of the line picture is open paper, 0..1, from its light over white as
// the region map reads it. Our inks are not quite black (#222 is 0.13 light): anything that
// dark counts as all ink, so lines keep their width across and along.
float Openness(const Rgba& p) {
  constexpr float Ink = 0.15f;
  const float light = static_cast<float>(RegionMap::LightOverWhite(p)) / 255.f;
  return std::max(0.f, (light - Ink) / (1 - Ink));
}

// A line pixel's share of light beside a run end; light specks folded into the lines and
// the picture's edge give a crisp end.
float LineLight(const RegionMap& map, const PngImage& lines, int x, int row) {
  if (x < 0 || x >= map.width) return 0;
  const Rgba& p = lines.At(x, row);
  return RegionMap::IsOpen(p) ? 0.f : Openness(p);
}

void PlaceEnds(const RegionMap& map, const PngImage& lines, Run& run) {
  // The light of the end pixel and of the line pixel beside it, laid from the inside out.
  const float inLeft = Openness(lines.At(run.x0, run.row)), inRight = Openness(lines.At(run.x1, run.row));
  run.left = std::clamp(run.x0 + 1 - (inLeft + LineLight(map, lines, run.x0 - 1, run.row)), run.x0 - 0.5f,
                        run.x0 + 0.5f);
  run.right = std::clamp(run.x1 + inRight + LineLight(map, lines, run.x1 + 1, run.row), run.x1 + 0.5f,
                         run.x1 + 1.5f);
}

std::vector<std::vector<Run>> CollectRuns(const RegionMap& map, const PngImage& lines) {
  std::vector<std::vector<Run>> runs(map.regionCount);
  for (int row = 0; row < map.height; ++row) {
    for (int x = 0; x < map.width;) {
      const int32_t label = map.At(x, row);
      int end = x;
      while (end + 1 < map.width && map.At(end + 1, row) == label) ++end;
      if (label != RegionMap::Line) {
        Run run{row, x, end};
        PlaceEnds(map, lines, run);
        runs[label].push_back(run);
      }
      x = end + 1;
    }
  }
  return runs;
}

// Joins each run to the run below when they meet each other only.
void JoinRows(std::vector<Run>& runs) {
  size_t rowStart = 0;
  while (rowStart < runs.size()) {
    const int row = runs[rowStart].row;
    size_t next = rowStart;
    while (next < runs.size() && runs[next].row == row) ++next;
    size_t nextEnd = next;
    while (nextEnd < runs.size() && runs[nextEnd].row == row + 1) ++nextEnd;
    std::vector<int> meetsAbove(nextEnd - next, 0), partner(nextEnd - next, -1);
    for (size_t u = rowStart; u < next; ++u) {
      int met = 0, last = -1;
      for (size_t v = next; v < nextEnd; ++v)
        if (runs[v].x0 <= runs[u].x1 && runs[u].x0 <= runs[v].x1) {
          ++met;
          last = static_cast<int>(v);
          ++meetsAbove[v - next];
          partner[v - next] = static_cast<int>(u);
        }
      if (met == 1) runs[u].below = last;
    }
    for (size_t u = rowStart; u < next; ++u) {
      const int v = runs[u].below;
      if (v < 0) continue;
      if (meetsAbove[static_cast<size_t>(v) - next] == 1) runs[static_cast<size_t>(v)].joinedAbove = true;
      else runs[u].below = -1;
    }
    rowStart = next;
  }
}

class RegionMesh {
 public:
  RegionMesh(int imageHeight, int minX, int minY) : height_(imageHeight), minX_(minX), minY_(minY) {}

  // A quad from row edge/centre yTop (top-down rows, fractional) to yBottom, left and right ends
  // given at each.
  void Quad(float yTop, float leftTop, float rightTop, float yBottom, float leftBottom, float rightBottom) {
    const auto base = static_cast<int32_t>(points.size());
    const float top = static_cast<float>(height_) - yTop - static_cast<float>(minY_);
    const float bottom = static_cast<float>(height_) - yBottom - static_cast<float>(minY_);
    const float dx = static_cast<float>(minX_);
    points.insert(points.end(),
                  {{leftBottom - dx, bottom}, {rightBottom - dx, bottom}, {rightTop - dx, top}, {leftTop - dx, top}});
    triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }

  std::vector<engine::Vec2> points;
  std::vector<int32_t> triangles;

 private:
  int height_, minX_, minY_;
};

bool SameSlope(float a, float b) { return std::abs(a - b) < 1e-3f; }

void MeshRegion(std::vector<Run>& runs, int imageHeight, int32_t label, LevelFileData& level) {
  Region region;
  region.id = label;
  int minX = runs[0].x0, maxX = runs[0].x1;
  for (const Run& r : runs) {
    minX = std::min(minX, r.x0);
    maxX = std::max(maxX, r.x1);
  }
  const int minRow = runs.front().row, maxRow = runs.back().row;
  const int minY = imageHeight - 1 - maxRow, maxY = imageHeight - 1 - minRow;
  region.bounds = RegionBounds(minX, minY, maxX, maxY);
  JoinRows(runs);
  RegionMesh mesh(imageHeight, minX, minY);
  auto centre = [](const Run* r) { return static_cast<float>(r->row) + 0.5f; };
  auto trapezoid = [&](const Run* a, const Run* b) {
    mesh.Quad(centre(a), a->left, a->right, centre(b), b->left, b->right);
  };
  for (const Run& run : runs) {
    if (run.joinedAbove) continue;  // inside a chain begun above
    mesh.Quad(static_cast<float>(run.row), run.left, run.right, centre(&run), run.left, run.right);
    // Down the chain of joined runs, one trapezoid for each stretch of equal slopes.
    const Run* from = &run;
    const Run* at = &run;
    while (at->below >= 0) {
      const Run* next = &runs[static_cast<size_t>(at->below)];
      if (at != from) {
        const auto rows = static_cast<float>(at->row - from->row);
        const bool straight = SameSlope(next->left - at->left, (at->left - from->left) / rows) &&
                              SameSlope(next->right - at->right, (at->right - from->right) / rows);
        if (!straight) {
          trapezoid(from, at);
          from = at;
        }
      }
      at = next;
    }
    if (at != from) trapezoid(from, at);
    mesh.Quad(centre(at), at->left, at->right, centre(at) + 0.5f, at->left, at->right);
  }
  level.AddRegion(region, mesh.points, mesh.triangles);
}
}  // namespace

void MeshRegions(const RegionMap& map, const PngImage& lines, LevelFileData& level) {
  auto runs = CollectRuns(map, lines);
  for (int32_t label = 0; label < map.regionCount; ++label) MeshRegion(runs[label], map.height, label, level);
}

}  // namespace leveltool
