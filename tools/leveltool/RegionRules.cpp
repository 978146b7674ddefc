#include "RegionRules.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace leveltool {

int ScaledArea(int areaAtReference, int width) {
  const double scale = static_cast<double>(width) / ReferenceWidth;
  return std::max(1, static_cast<int>(areaAtReference * scale * scale + 0.5));
}

void RequireTappableRegions(const RegionMap& map, const std::vector<int32_t>& colorIndex,
                            const std::vector<Rgba>& palette, int smallestRegion) {
  struct Extent {
    long pixels = 0;
    int x0 = 0, x1 = 0, row0 = 0, row1 = 0;
  };
  std::vector<Extent> extent(static_cast<size_t>(map.regionCount));
  for (int row = 0; row < map.height; ++row)
    for (int x = 0; x < map.width; ++x) {
      const int32_t label = map.At(x, row);
      if (label == RegionMap::Line) continue;
      Extent& e = extent[static_cast<size_t>(label)];
      if (e.pixels++ == 0) e = {1, x, x, row, row};
      e.x0 = std::min(e.x0, x);
      e.x1 = std::max(e.x1, x);
      e.row1 = row;
    }
  std::vector<int32_t> tooSmall;
  for (int32_t r = 0; r < map.regionCount; ++r)
    if (colorIndex[static_cast<size_t>(r)] >= 0 && extent[static_cast<size_t>(r)].pixels < smallestRegion)
      tooSmall.push_back(r);
  if (tooSmall.empty()) return;
  auto where = [&](int32_t r) {
    const Extent& e = extent[static_cast<size_t>(r)];
    return "region " + std::to_string(r) + " (x " + std::to_string(e.x0) + ".." + std::to_string(e.x1) + ", y " +
           std::to_string(e.row0) + ".." + std::to_string(e.row1) + ", " + std::to_string(e.pixels) + " pixels)";
  };
  const Rgba c = palette[static_cast<size_t>(colorIndex[static_cast<size_t>(tooSmall[0])])];
  char colour[8];
  std::snprintf(colour, sizeof colour, "#%02X%02X%02X", c.r, c.g, c.b);
  std::string text = where(tooSmall[0]) + " of colour " + colour + " is under the smallest tappable region of " +
                     std::to_string(smallestRegion) + " pixels: draw it bigger or leave it white";
  constexpr size_t Named = 8;
  for (size_t i = 1; i < std::min(tooSmall.size(), Named); ++i) text += (i == 1 ? "; also " : ", ") + where(tooSmall[i]);
  if (tooSmall.size() > Named) text += " and " + std::to_string(tooSmall.size() - Named) + " more";
  throw std::runtime_error(text);
}

}  // namespace leveltool
