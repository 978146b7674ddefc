#pragma once
// Meshes every region as an exact cover of its pixels: the runs of each pixel row, stacked
// runs of the same extent merged into one rectangle, each rectangle two triangles. Output is
// in level pixels (origin bottom-left, y up), points relative to the region's bounds.
#include <vector>

#include "RegionMap.h"
#include "colorbynumber/levels/Region.h"

namespace leveltool {

std::vector<Plumwick::PictureColoring::Region> MeshRegions(const RegionMap& map);

}  // namespace leveltool
