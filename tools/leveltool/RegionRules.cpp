#include "RegionRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace leveltool {

int ScaledArea(int areaAtReference, int width) {
  const double scale = static_cast<double>(width) / ReferenceWidth;
  return std::max(1, static_cast<int>(areaAtReference * scale * scale + 0.5));
}

void RequireTappableRegions(const Plumwick::PictureColoring::LevelFileData& level, int smallestRegion) {
  std::vector<const Plumwick::PictureColoring::Region*> tooSmall;
  for (const auto& region : level.regions)
    if (region.colorIndex >= 0 && region.Area() < smallestRegion) tooSmall.push_back(&region);
  if (tooSmall.empty()) return;
  auto where = [&](const Plumwick::PictureColoring::Region* r) {
    const auto& b = r->bounds;
    const int top = level.imageHeight - 1 - b.maxY, bottom = level.imageHeight - 1 - b.minY;
    return "region " + std::to_string(r->id) + " (x " + std::to_string(b.minX) + ".." + std::to_string(b.maxX) +
           ", y " + std::to_string(top) + ".." + std::to_string(bottom) + ", " +
           std::to_string(static_cast<long>(std::lround(r->Area()))) + " pixels)";
  };
  const engine::Color c = level.colors[static_cast<size_t>(tooSmall[0]->colorIndex)];
  char colour[8];
  std::snprintf(colour, sizeof colour, "#%02X%02X%02X", static_cast<int>(std::lround(c.r * 255)),
                static_cast<int>(std::lround(c.g * 255)), static_cast<int>(std::lround(c.b * 255)));
  std::string text = where(tooSmall[0]) + " of colour " + colour + " is under the smallest tappable region of " +
                     std::to_string(smallestRegion) + " pixels: draw it bigger or leave it white";
  constexpr size_t Named = 8;
  for (size_t i = 1; i < std::min(tooSmall.size(), Named); ++i) text += (i == 1 ? "; also " : ", ") + where(tooSmall[i]);
  if (tooSmall.size() > Named) text += " and " + std::to_string(tooSmall.size() - Named) + " more";
  throw std::runtime_error(text);
}

}  // namespace leveltool
