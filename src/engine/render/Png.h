#pragma once
// PNG encode and decode (libpng). Images are bottom-row-first in memory; PNG files are
// top-row-first, so both directions flip rows.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

struct PngEncodeOptions {
  int compressionLevel = 6;  // zlib level 0..9 (libpng's default is 6)
  bool fastFilters = false;  // true: only the Sub/Up filters (much faster, slightly larger)
  // true: no filtering at all, the fastest; flat-coloured art (paintings) comes out no larger
  // than with libpng's default filters. Takes precedence over fastFilters.
  bool unfiltered = false;
};

// Any PNG (palette, grey, 16-bit, with or without alpha, interlaced) comes out as 8-bit
// RGBA. Returns false (with a reason) for bytes that are not a readable PNG or whose sides
// exceed 16384 pixels; never reads outside the given bytes.
bool DecodePng(std::span<const uint8_t> bytes, Image& out, std::string* error = nullptr);
// An empty image (or running out of memory) gives no bytes.
std::vector<uint8_t> EncodePng(const Image& image, const PngEncodeOptions& options = {});

}  // namespace engine
