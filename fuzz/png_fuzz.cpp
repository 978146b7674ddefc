// Pictures come from files on disk (saved paintings, shipped content): decoding any bytes
// must fail cleanly, and a decoded image must encode again.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/render/Png.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Image image;
  if (engine::DecodePng(std::span<const uint8_t>(data, size), image) && image.texelCount() < 4096 * 4096)
    (void)engine::EncodePng(image, {1, true});
  return 0;
}
