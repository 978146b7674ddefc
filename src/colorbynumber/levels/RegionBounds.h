/*
 * Holds an inclusive pixel rectangle and answers size and containment queries on it.
 */
#pragma once
#include <cstdint>

namespace Plumwick::PictureColoring {

// A region's rectangle in level pixels; all four edges are inclusive.
struct RegionBounds {
  // The defaults describe an empty rectangle: 0 to -1 has width 0 and contains no pixel.
  int32_t minX = 0;
  int32_t maxX = -1;
  int32_t minY = 0;
  int32_t maxY = -1;

  constexpr RegionBounds() = default;
  constexpr RegionBounds(int32_t minX_, int32_t minY_, int32_t maxX_, int32_t maxY_)
      : minX(minX_), maxX(maxX_), minY(minY_), maxY(maxY_) {}

  // Widened to 64 bits before the + 1, so a maxX of 2147483647 does not overflow.
  constexpr int64_t Width() const { return int64_t{maxX} + 1 - minX; }
  constexpr int64_t Height() const { return int64_t{maxY} + 1 - minY; }
  constexpr bool Contains(int32_t x, int32_t y) const {
    return x >= minX && x <= maxX && y >= minY && y <= maxY;
  }
  constexpr bool operator==(const RegionBounds&) const = default;
};

}  // namespace Plumwick::PictureColoring
