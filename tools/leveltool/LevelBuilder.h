#pragma once
// One level from its two pictures: regions from the outline, colours from the coloured
// picture, triangles and number anchors per region. A picture that would give a level no
// child can play (no region to tap, no colour to pick, as when the outline picture is given
// as the coloured one, or a region to colour too small to tap) is refused with
// std::runtime_error saying why.
#include "PngImage.h"
#include "colorbynumber/levels/LevelFileData.h"

namespace leveltool {

// smallestRegion: the least area of a region to colour in a level 1024 pixels wide
// (RegionRules.h), scaled to the picture's width.
Plumwick::PictureColoring::LevelFileData BuildLevel(const PngImage& lines, const PngImage& colors,
                                                    int smallestRegion, int maxColors);

}  // namespace leveltool
