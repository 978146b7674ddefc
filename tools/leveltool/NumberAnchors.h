#pragma once
// Places each region's number where the region is widest: at the pixel farthest from any
// line, other region or the picture's edge; numberSize is that distance in level pixels
// (at least 1), so the smallest number belongs to the narrowest region.
#include <vector>

#include "RegionMap.h"
#include "colorbynumber/levels/Region.h"

namespace leveltool {

void PlaceNumbers(const RegionMap& map, std::vector<Plumwick::PictureColoring::Region>& regions);

}  // namespace leveltool
