#pragma once
// The palette of a level and each region's colour index, from the coloured picture: a
// region takes the most common colour of its inner pixels (edge pixels are blends); white
// regions are never coloured (index -1); the palette keeps at most maxColors colours by
// merging the closest ones, and is ordered by hue so that neighbouring numbers look alike.
#include <cstdint>
#include <vector>

#include "PngImage.h"
#include "RegionMap.h"

namespace leveltool {

struct RegionColors {
  std::vector<Rgba> palette;
  std::vector<int32_t> colorIndex;  // per region

  static RegionColors From(const RegionMap& map, const PngImage& colors, int maxColors);
};

}  // namespace leveltool
