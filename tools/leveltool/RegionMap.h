#pragma once
// The regions of a picture: every 4-connected set of light pixels of the line picture that
// is large enough to tap. Darker pixels, and specks too small to tap, are the lines between
// regions. Regions are numbered in scan order from the top-left.
#include <cstdint>
#include <vector>

#include "PngImage.h"

namespace leveltool {

class RegionMap {
 public:
  static constexpr int32_t Line = -1;

  static RegionMap FromLines(const PngImage& lines, int minPixels);
  // A pixel's light over the white background the renderer uses, 0..255 (straight alpha);
  // at 128 or more the pixel is open, below it is line.
  static int LightOverWhite(const Rgba& p);
  static bool IsOpen(const Rgba& p) { return LightOverWhite(p) >= 128; }

  int width = 0;
  int height = 0;
  int32_t regionCount = 0;
  std::vector<int32_t> labels;  // per pixel, top row first: a region number or Line

  int32_t At(int x, int row) const { return labels[static_cast<size_t>(row) * width + x]; }
};

}  // namespace leveltool
