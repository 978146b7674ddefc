/*
 * Converts the label map into triangles, region by region. CollectRuns cuts the pixel rows into
 * runs per label, MergeRuns stacks equal runs into boxes, and MeshRegion flips the boxes to y up
 * and adds them to the level. The boxes of a region do not overlap, and each brings its own four
 * corners.
 */
#include "RegionMesher.h"

#include <algorithm>

namespace leveltool {
namespace {
using Plumwick::PictureColoring::LevelFileData;
using Plumwick::PictureColoring::Region;
using Plumwick::PictureColoring::RegionBounds;

struct Run {
  int row, x0, x1;  // pixel columns x0..x1 of one top-down row
};
struct Box {
  int x0, x1, firstRow, lastRow;
};

// Runs come out by rising row, then by rising column; MergeRuns relies on each row's runs being
// together and the rows ascending.
std::vector<std::vector<Run>> CollectRuns(const RegionMap& map) {
  std::vector<std::vector<Run>> runs(map.regionCount);
  for (int row = 0; row < map.height; ++row) {
    for (int x = 0; x < map.width;) {
      const int32_t label = map.At(x, row);
      int end = x;
      while (end + 1 < map.width && map.At(end + 1, row) == label) ++end;
      if (label != RegionMap::Line) runs[label].push_back({row, x, end});
      x = end + 1;
    }
  }
  return runs;
}

// open holds the boxes that reach the last row handled. Example: runs 2..5 in rows 0 and 1, then
// 3..5 in row 2, give one box of 2..5 over rows 0 to 1 and another of 3..5 in row 2.
std::vector<Box> MergeRuns(const std::vector<Run>& runs) {
  std::vector<Box> done, open, next;
  size_t i = 0;
  while (i < runs.size()) {
    const int row = runs[i].row;
    next.clear();
    for (; i < runs.size() && runs[i].row == row; ++i) {
      auto same = std::find_if(open.begin(), open.end(), [&](const Box& b) {
        return b.x0 == runs[i].x0 && b.x1 == runs[i].x1 && b.lastRow == row - 1;
      });
      if (same != open.end()) {
        next.push_back({same->x0, same->x1, same->firstRow, row});
        // Rows start at 0, so row - 1 is at least -1 and a box marked -2 cannot match again.
        same->lastRow = -2;  // taken
      } else {
        next.push_back({runs[i].x0, runs[i].x1, row, row});
      }
    }
    for (const Box& b : open) if (b.lastRow != -2) done.push_back(b);
    std::swap(open, next);
  }
  done.insert(done.end(), open.begin(), open.end());
  return done;
}

// Needs at least one box, as the bounds start from boxes[0].
void MeshRegion(const std::vector<Box>& boxes, int imageHeight, int32_t label, LevelFileData& level) {
  Region region;
  region.id = label;
  int minX = boxes[0].x0, maxX = boxes[0].x1, minRow = boxes[0].firstRow, maxRow = boxes[0].lastRow;
  for (const Box& b : boxes) {
    minX = std::min(minX, b.x0);
    maxX = std::max(maxX, b.x1);
    minRow = std::min(minRow, b.firstRow);
    maxRow = std::max(maxRow, b.lastRow);
  }
  const int minY = imageHeight - 1 - maxRow, maxY = imageHeight - 1 - minRow;
  region.bounds = RegionBounds(minX, minY, maxX, maxY);
  std::vector<engine::Vec2> points;
  std::vector<int32_t> triangles;
  for (const Box& b : boxes) {
    const float left = float(b.x0 - minX), right = float(b.x1 + 1 - minX);
    // Bounds name whole pixels, corners name their outer sides, hence one more at the right and
    // top. With height 10 and a region of rows 2 to 4, minY is 5, bottom 0 and top 3.
    const float bottom = float(imageHeight - 1 - b.lastRow - minY), top = float(imageHeight - b.firstRow - minY);
    const auto base = static_cast<int32_t>(points.size());
    points.insert(points.end(), {{left, bottom}, {right, bottom}, {right, top}, {left, top}});
    triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  level.AddRegion(region, points, triangles);
}
}  // namespace

void MeshRegions(const RegionMap& map, LevelFileData& level) {
  const auto runs = CollectRuns(map);
  for (int32_t label = 0; label < map.regionCount; ++label) MeshRegion(MergeRuns(runs[label]), map.height, label, level);
}

}  // namespace leveltool
