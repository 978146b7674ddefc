#pragma once
// Meshes every region as an exact cover of its pixels: the runs of each pixel row, stacked
// runs of the same extent merged into one rectangle, each rectangle two triangles. Output is
// in level pixels (origin bottom-left, y up), points relative to the region's bounds. The
// regions are appended to the level in label order.
#include "RegionMap.h"
#include "colorbynumber/levels/LevelFileData.h"

namespace leveltool {

void MeshRegions(const RegionMap& map, Plumwick::PictureColoring::LevelFileData& level);

}  // namespace leveltool
