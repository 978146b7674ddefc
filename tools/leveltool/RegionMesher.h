#pragma once
// Meshes every region so that its edges follow the drawing's lines, not the pixel grid: each
// pixel row of a region is a run; a run and the one run it meets in the next row are joined
// by a trapezoid between the two row centres, whose slanted sides pass through the run ends
// placed to a fraction of a pixel by the line picture's anti-aliasing. Where a region forks
// or ends, runs close with half-pixel rectangles. Trapezoids of equal slopes stacked on one
// another are merged, so straight sides cost two triangles however tall. Output is in level
// pixels (origin bottom-left, y up), points relative to the region's pixel bounds (a side
// may lie up to half a pixel outside them). The regions are appended in label order.
#include "PngImage.h"
#include "RegionMap.h"
#include "colorbynumber/levels/LevelFileData.h"

namespace leveltool {

void MeshRegions(const RegionMap& map, const PngImage& lines, Plumwick::PictureColoring::LevelFileData& level);

}  // namespace leveltool
