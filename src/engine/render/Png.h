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
};

// Returns false (with a reason) for bytes that are not a readable PNG; never reads outside
// the given bytes.
bool DecodePng(std::span<const uint8_t> bytes, Image& out, std::string* error = nullptr);
std::vector<uint8_t> EncodePng(const Image& image, const PngEncodeOptions& options = {});

}  // namespace engine
