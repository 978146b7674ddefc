#pragma once
// The size rule that keeps every region of a level tappable by a small finger at the fitted
// zoom: no region to colour under the smallest area. Areas are given for a level 1024 pixels
// wide and scale with the square of a level's width.
#include "colorbynumber/levels/LevelFileData.h"

namespace leveltool {

constexpr int ReferenceWidth = 1024;
// A disc 12 level pixels across.
constexpr int SmallestRegionAtReference = 113;
// The widest point of a region to colour (twice its number's distance from the lines): a
// strip narrower than this is a sliver no finger can follow, however long it is.
constexpr int NarrowestAtReference = 6;

// areaAtReference for a level of this width, at least 1.
int ScaledArea(int areaAtReference, int width);
// lengthAtReference for a level of this width, at least 1.
int ScaledLength(int lengthAtReference, int width);

// Light patches under this are specks the renderer leaves where lines meet or thin out; they
// join the lines instead of becoming regions.
inline int SpeckArea(int smallestRegion) { return smallestRegion / 4; }

// Throws std::runtime_error naming the regions to colour (colorIndex >= 0) whose mesh covers
// less than smallestRegion square pixels, or else those narrower than NarrowestAtReference
// (scaled): their numbers, where they lie in the picture (pixels from the top-left, as in the
// drawing) and the first one's colour, so the drawing can be mended. Needs the numbers placed.
void RequireTappableRegions(const Plumwick::PictureColoring::LevelFileData& level, int smallestRegion);

}  // namespace leveltool
