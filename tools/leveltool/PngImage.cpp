/*
 * Decodes a PNG through libpng's simplified API in two steps: the header gives the size, then the
 * pixels are read into a buffer of that size.
 */
#include "PngImage.h"

#include <png.h>

#include <cstring>
#include <stdexcept>

namespace leveltool {

PngImage PngImage::Load(const std::string& path) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str()))
    throw std::runtime_error("cannot read " + path + ": " + image.message);
  // Whatever the file stores, libpng converts it to four bytes per pixel, matching Rgba.
  image.format = PNG_FORMAT_RGBA;
  PngImage out;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.pixels.resize(static_cast<size_t>(out.width) * out.height);
  if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    throw std::runtime_error("cannot decode " + path + ": " + image.message);
  }
  return out;
}

}  // namespace leveltool
