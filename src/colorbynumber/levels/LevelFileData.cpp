/*
 * Keeps the regions' mesh views valid while the two shared mesh lists grow. Both ReserveMeshes and
 * AddRegion work out whether a list will move before they grow it, and if so have RepointRegions
 * rebuild the views. Reserving the full size first therefore spares the later additions that work.
 */
#include "colorbynumber/levels/LevelFileData.h"

#include <memory>

namespace Plumwick::PictureColoring {

void LevelFileData::ReserveMeshes(size_t pointCount, size_t indexCount) {
  // Must be read before the reserve calls, which change the capacities it compares against.
  const bool moves = meshPoints.size() + pointCount > meshPoints.capacity() ||
                     meshTriangles.size() + indexCount > meshTriangles.capacity();
  meshPoints.reserve(meshPoints.size() + pointCount);
  meshTriangles.reserve(meshTriangles.size() + indexCount);
  if (moves) RepointRegions();
}

LevelFileData::MeshRoom LevelFileData::AddRegion(Region region, size_t pointCount, size_t indexCount) {
  const bool moves = meshPoints.size() + pointCount > meshPoints.capacity() ||
                     meshTriangles.size() + indexCount > meshTriangles.capacity();
  meshPoints.resize(meshPoints.size() + pointCount);
  meshTriangles.resize(meshTriangles.size() + indexCount);
  // Runs before the new region joins the list, so only the earlier regions are walked; the new one
  // gets its views from the room below.
  if (moves) RepointRegions();
  const MeshRoom room{std::span(meshPoints).last(pointCount), std::span(meshTriangles).last(indexCount)};
  region.points = room.points;
  region.triangles = room.triangles;
  regions.push_back(region);
  return room;
}

void LevelFileData::AddRegion(Region region, std::span<const engine::Vec2> points,
                              std::span<const int32_t> triangles) {
  // The source spans must not view this level's own lists: growing them here may move the elements
  // before they are copied.
  const MeshRoom room = AddRegion(region, points.size(), triangles.size());
  std::ranges::uninitialized_copy(points, room.points);
  std::ranges::uninitialized_copy(triangles, room.triangles);
}

// The lists moved: each region views the same positions in the new ones.
void LevelFileData::RepointRegions() {
  size_t firstPoint = 0, firstIndex = 0;
  for (Region& region : regions) {
    // Only the old view's size is used, never its stale pointer. Regions with 4, 3 and 5 points
    // get views starting at 0, 4 and 7.
    region.points = std::span(meshPoints).subspan(firstPoint, region.points.size());
    region.triangles = std::span(meshTriangles).subspan(firstIndex, region.triangles.size());
    firstPoint += region.points.size();
    firstIndex += region.triangles.size();
  }
}

}  // namespace Plumwick::PictureColoring
