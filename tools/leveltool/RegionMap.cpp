/*
 * Splits the line picture into open and line pixels, then flood-fills each open component in scan
 * order; components under minPixels are turned back into line.
 */
#include "RegionMap.h"

namespace leveltool {
namespace {
constexpr int32_t Unvisited = -2;

// Labels the component at start with label; returns its pixels.
std::vector<size_t> Fill(RegionMap& map, size_t start, int32_t label) {
  std::vector<size_t> pixels{start};
  map.labels[start] = label;
  for (size_t next = 0; next < pixels.size(); ++next) {
    const size_t i = pixels[next];
    const int x = static_cast<int>(i % map.width), row = static_cast<int>(i / map.width);
    // At the picture's edge these land in another row or out of range, so inside is tested before
    // labels is read.
    const size_t neighbours[4] = {i - 1, i + 1, i - map.width, i + map.width};
    const bool inside[4] = {x > 0, x + 1 < map.width, row > 0, row + 1 < map.height};
    for (int k = 0; k < 4; ++k) {
      if (inside[k] && map.labels[neighbours[k]] == Unvisited) {
        map.labels[neighbours[k]] = label;
        pixels.push_back(neighbours[k]);
      }
    }
  }
  return pixels;
}
}  // namespace

int RegionMap::LightOverWhite(const Rgba& p) {
  const int luminance = (p.r * 299 + p.g * 587 + p.b * 114) / 1000;
  // Black at alpha 128 gives 255 * 127 / 255 = 127, a line; at alpha 127 it gives 128, open.
  return (luminance * p.a + 255 * (255 - p.a)) / 255;
}

RegionMap RegionMap::FromLines(const PngImage& lines, int minPixels) {
  RegionMap map;
  map.width = lines.width;
  map.height = lines.height;
  map.labels.resize(lines.pixels.size());
  for (size_t i = 0; i < lines.pixels.size(); ++i) map.labels[i] = IsOpen(lines.pixels[i]) ? Unvisited : Line;
  for (size_t i = 0; i < map.labels.size(); ++i) {
    if (map.labels[i] != Unvisited) continue;
    std::vector<size_t> pixels = Fill(map, i, map.regionCount);
    // A rejected component leaves the count as it is, so the next one reuses its number and region
    // numbers have no gaps.
    if (static_cast<int>(pixels.size()) >= minPixels) {
      ++map.regionCount;
    } else {
      for (size_t p : pixels) map.labels[p] = Line;
    }
  }
  return map;
}

}  // namespace leveltool
