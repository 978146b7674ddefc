#pragma once
// One level from its two pictures: regions from the outline, colours from the coloured
// picture, triangles and number anchors per region. A picture that would give a level no
// child can play (no region to tap, or no colour to pick, as when the outline picture is
// given as the coloured one) is refused with std::runtime_error saying why.
#include "PngImage.h"
#include "colorbynumber/levels/LevelFileData.h"

namespace leveltool {

Plumwick::PictureColoring::LevelFileData BuildLevel(const PngImage& lines, const PngImage& colors, int minRegion,
                                                    int maxColors);

}  // namespace leveltool
