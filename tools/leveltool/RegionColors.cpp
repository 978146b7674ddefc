/*
 * Turns the coloured picture into a palette and one palette index per region. ModeColors picks a
 * colour for each region, the pixel areas of the non-white ones go to MergeColors, and the
 * surviving keys are sorted by SortKey to become the palette. Each region then follows its own
 * colour through the merge result to an index.
 */
#include "RegionColors.h"

#include "MergeColors.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <unordered_map>

namespace leveltool {
namespace {
// Pixels on the picture's border count as not inner, which also keeps the four neighbour reads in
// range.
bool IsInner(const RegionMap& map, int x, int row) {
  const int32_t label = map.At(x, row);
  return x > 0 && row > 0 && x + 1 < map.width && row + 1 < map.height && map.At(x - 1, row) == label &&
         map.At(x + 1, row) == label && map.At(x, row - 1) == label && map.At(x, row + 1) == label;
}

std::vector<uint32_t> ModeColors(const RegionMap& map, const PngImage& colors) {
  std::vector<std::unordered_map<uint32_t, int>> inner(map.regionCount), all(map.regionCount);
  for (int row = 0; row < map.height; ++row) {
    for (int x = 0; x < map.width; ++x) {
      const int32_t label = map.At(x, row);
      if (label == RegionMap::Line) continue;
      const uint32_t key = colors.At(x, row).Key();
      ++all[label][key];
      if (IsInner(map, x, row)) ++inner[label][key];
    }
  }
  std::vector<uint32_t> modes(map.regionCount);
  for (int32_t r = 0; r < map.regionCount; ++r) {
    // A region too thin to have inner pixels falls back on all its pixels.
    const auto& histogram = inner[r].empty() ? all[r] : inner[r];
    // On equal counts the lower key wins, so the result does not depend on the hash map's
    // iteration order.
    modes[r] = std::max_element(histogram.begin(), histogram.end(), [](auto& a, auto& b) {
                 return a.second < b.second || (a.second == b.second && a.first > b.first);
               })->first;
  }
  return modes;
}

bool IsWhite(uint32_t key) {
  const Rgba c = Rgba::FromKey(key);
  return c.r >= 248 && c.g >= 248 && c.b >= 248;
}

// Hue order for saturated colours, then greys from light to dark.
double SortKey(uint32_t key) {
  const Rgba c = Rgba::FromKey(key);
  const double r = c.r / 255.0, g = c.g / 255.0, b = c.b / 255.0;
  const double hi = std::max({r, g, b}), lo = std::min({r, g, b}), chroma = hi - lo;
  // Hues end at 360, so 1000 puts the greys after them.
  if (chroma < 0.08) return 1000 + (1 - hi);
  // Adding 6 before fmod keeps reds that lean to blue positive: r = 1, g = 0, b = 0.5 gives 5.5,
  // or 330 degrees.
  double hue = hi == r ? std::fmod((g - b) / chroma + 6, 6) : hi == g ? (b - r) / chroma + 2 : (r - g) / chroma + 4;
  return hue * 60 + (1 - hi) * 0.5;
}

}  // namespace

RegionColors RegionColors::From(const RegionMap& map, const PngImage& colors, int maxColors) {
  if (colors.width != map.width || colors.height != map.height)
    throw std::runtime_error("the coloured picture and the line picture differ in size");
  const std::vector<uint32_t> modes = ModeColors(map, colors);
  std::vector<long> regionArea(map.regionCount, 0);
  for (int32_t label : map.labels) if (label != RegionMap::Line) ++regionArea[label];
  std::map<uint32_t, long> area;
  // White regions stay out of the area map, so they take no palette place and do not affect the
  // merging.
  for (int32_t r = 0; r < map.regionCount; ++r) if (!IsWhite(modes[r])) area[modes[r]] += regionArea[r];
  const std::map<uint32_t, uint32_t> mergedInto = MergeColors(area, maxColors);

  std::vector<uint32_t> keys;
  // A colour that survived the merge maps to itself.
  for (auto& [key, target] : mergedInto) if (key == target) keys.push_back(key);
  std::sort(keys.begin(), keys.end(), [](uint32_t a, uint32_t b) { return SortKey(a) < SortKey(b); });
  RegionColors out;
  for (uint32_t key : keys) out.palette.push_back(Rgba::FromKey(key));
  for (int32_t r = 0; r < map.regionCount; ++r) {
    if (IsWhite(modes[r])) { out.colorIndex.push_back(-1); continue; }
    const uint32_t target = mergedInto.at(modes[r]);
    out.colorIndex.push_back(static_cast<int32_t>(std::find(keys.begin(), keys.end(), target) - keys.begin()));
  }
  return out;
}

}  // namespace leveltool
