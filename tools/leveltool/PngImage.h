#pragma once
// An RGBA8 picture read from a PNG file, row 0 at the top (as stored).
#include <cstdint>
#include <string>
#include <vector>

namespace leveltool {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  uint32_t Key() const { return uint32_t{r} << 16 | uint32_t{g} << 8 | b; }
  static Rgba FromKey(uint32_t key) {
    return {static_cast<uint8_t>(key >> 16), static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key), 255};
  }
};

class PngImage {
 public:
  // Throws std::runtime_error with the file name when the file cannot be read.
  static PngImage Load(const std::string& path);

  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;  // width * height, row-major from the top row

  const Rgba& At(int x, int row) const { return pixels[static_cast<size_t>(row) * width + x]; }
};

}  // namespace leveltool
