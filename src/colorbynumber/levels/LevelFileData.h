#pragma once
// The parsed geometry file of one level: picture size, palette and regions. Built by the
// loader's worker thread, then owned (shared) by its LevelData until the loading queue
// unloads it; a holder such as a picture mesh may keep it alive a little longer.
#include <cstdint>
#include <vector>

#include "colorbynumber/levels/Region.h"
#include "engine/core/Math.h"

namespace Plumwick::PictureColoring {

struct LevelFileData {
  int32_t imageWidth = 0;
  int32_t imageHeight = 0;
  std::vector<engine::Color> colors;  // position = colour index
  std::vector<Region> regions;        // in file order; regions[i].id == i
  int32_t colorableRegionCount = 0;   // regions with a colour index of 0 or more
};

}  // namespace Plumwick::PictureColoring
