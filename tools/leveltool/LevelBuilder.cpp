/*
 * Runs the steps in order on one shared region map, whose labels tie colours, meshes and numbers
 * together; a picture that fails a check ends in an exception, not a partial level.
 */
#include "LevelBuilder.h"

#include <stdexcept>

#include "NumberAnchors.h"
#include "RegionColors.h"
#include "RegionMap.h"
#include "RegionMesher.h"
#include "RegionRules.h"

namespace leveltool {

Plumwick::PictureColoring::LevelFileData BuildLevel(const PngImage& lines, const PngImage& colors,
                                                    int smallestRegion, int maxColors) {
  const int smallest = ScaledArea(smallestRegion, lines.width);
  const auto map = RegionMap::FromLines(lines, SpeckArea(smallest));
  if (map.regionCount == 0) throw std::runtime_error("the line picture has no region large enough to tap");
  const auto coloring = RegionColors::From(map, colors, maxColors);
  if (coloring.palette.empty())
    throw std::runtime_error("the coloured picture has no colours in its regions (is it the outline picture?)");
  Plumwick::PictureColoring::LevelFileData level;
  level.imageWidth = map.width;
  level.imageHeight = map.height;
  for (const auto& c : coloring.palette) level.colors.emplace_back(c.r / 255.f, c.g / 255.f, c.b / 255.f, 1.f);
  // Comes before the steps below, which fill in the regions it adds to the level.
  MeshRegions(map, lines, level);
  PlaceNumbers(map, level.regions);
  // MeshRegions sets each id to the region's map label, the same number that indexes colorIndex.
  for (auto& region : level.regions) region.colorIndex = coloring.colorIndex[region.id];
  RequireTappableRegions(level, smallest);
  return level;
}

}  // namespace leveltool
