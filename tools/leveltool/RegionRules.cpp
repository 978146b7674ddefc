/*
 * Scales the size limits to a level's width and refuses a level whose regions to colour fall under
 * them. RequireTappableRegions sorts the offenders into two lists, and Refuse turns a non-empty
 * list into one exception, describing regions through Where. As the first refusal throws, narrow
 * regions are reported only when none is too small.
 */
#include "RegionRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace leveltool {

// The limit grows with the square of the width: 113 at 1024 becomes 452 at 2048 and 28 at 512.
// Adding 0.5 makes the cast round to nearest.
int ScaledArea(int areaAtReference, int width) {
  const double scale = static_cast<double>(width) / ReferenceWidth;
  return std::max(1, static_cast<int>(areaAtReference * scale * scale + 0.5));
}

namespace {
using Plumwick::PictureColoring::LevelFileData;
using Plumwick::PictureColoring::Region;

std::string Where(const LevelFileData& level, const Region& r) {
  const auto& b = r.bounds;
  // Level y runs up and the drawing's runs down, so maxY becomes the top: in a level 100 high,
  // maxY 90 gives 9.
  const int top = level.imageHeight - 1 - b.maxY, bottom = level.imageHeight - 1 - b.minY;
  return "region " + std::to_string(r.id) + " (x " + std::to_string(b.minX) + ".." + std::to_string(b.maxX) + ", y " +
         std::to_string(top) + ".." + std::to_string(bottom) + ", " +
         std::to_string(static_cast<long>(std::lround(r.Area()))) + " pixels, " + std::to_string(2 * r.numberSize) +
         " across)";
}

// The regions to colour that break a rule, named in one message: the first with its colour.
void Refuse(const LevelFileData& level, const std::vector<const Region*>& regions, const std::string& rule) {
  if (regions.empty()) return;
  // The index must not be negative here; the caller has already skipped regions without a colour.
  const engine::Color c = level.colors[static_cast<size_t>(regions[0]->colorIndex)];
  char colour[8];
  std::snprintf(colour, sizeof colour, "#%02X%02X%02X", static_cast<int>(std::lround(c.r * 255)),
                static_cast<int>(std::lround(c.g * 255)), static_cast<int>(std::lround(c.b * 255)));
  std::string text = Where(level, *regions[0]) + " of colour " + colour + " is " + rule;
  // Ten offenders give eight descriptions and "and 2 more".
  constexpr size_t Named = 8;
  for (size_t i = 1; i < std::min(regions.size(), Named); ++i)
    text += (i == 1 ? "; also " : ", ") + Where(level, *regions[i]);
  if (regions.size() > Named) text += " and " + std::to_string(regions.size() - Named) + " more";
  throw std::runtime_error(text);
}
}  // namespace

int ScaledLength(int lengthAtReference, int width) {
  return std::max(1, static_cast<int>(std::lround(static_cast<double>(lengthAtReference) * width / ReferenceWidth)));
}

void RequireTappableRegions(const LevelFileData& level, int smallestRegion) {
  const int across = ScaledLength(NarrowestAtReference, level.imageWidth);
  std::vector<const Region*> tooSmall, tooNarrow;
  for (const auto& region : level.regions) {
    if (region.colorIndex < 0) continue;
    // A region failing both tests is listed only as too small.
    if (region.Area() < smallestRegion) tooSmall.push_back(&region);
    else if (2 * region.numberSize < across) tooNarrow.push_back(&region);
  }
  Refuse(level, tooSmall,
         "under the smallest tappable region of " + std::to_string(smallestRegion) +
             " pixels: draw it bigger or leave it white");
  Refuse(level, tooNarrow,
         "a sliver under " + std::to_string(across) + " pixels across at its widest: draw it wider or leave it white");
}

}  // namespace leveltool
