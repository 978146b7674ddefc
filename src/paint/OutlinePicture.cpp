#include "paint/OutlinePicture.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Plumwick {

namespace {
// Fringe texels at or above this brightness are left unshaded.
constexpr int kShadeLimit = 224;

// Outline texels of one word of a row (bits past the width excluded).
uint64_t OutlineWord(const RegionMask& fillable, int y, int k) {
  int valid = std::min(RegionMask::kWordBits, fillable.width() - k * RegionMask::kWordBits);
  uint64_t inside = valid == RegionMask::kWordBits ? ~uint64_t{0} : (uint64_t{1} << valid) - 1;
  return ~fillable.row(y)[k] & inside;
}

// Outline texels of row y, word k, grown by one texel left and right.
uint64_t GrownOutlineWord(const RegionMask& fillable, int y, int k) {
  uint64_t w = OutlineWord(fillable, y, k);
  uint64_t grown = w | (w << 1) | (w >> 1);
  if (k > 0) grown |= OutlineWord(fillable, y, k - 1) >> 63;
  if (k + 1 < fillable.wordsPerRow()) grown |= OutlineWord(fillable, y, k + 1) << 63;
  return grown;
}
}  // namespace

OutlinePicture::OutlinePicture(engine::Image pixels, float tolerance)
    : pixels_(std::move(pixels)), tolerance_(tolerance), fillable_(pixels_.width(), pixels_.height()),
      shaded_(pixels_.width(), pixels_.height()), shade_(pixels_.texelCount(), 255) {
  // Texels just above the tolerance are nearly line: they take most of the line's darkness.
  std::array<uint8_t, 256> shadeOfBrightness;
  float low = std::clamp(tolerance_, 0.f, kShadeLimit - 1.f);
  for (int m = 0; m < 256; ++m) {
    float t = std::clamp((kShadeLimit - m) / (kShadeLimit - low), 0.f, 1.f);
    shadeOfBrightness[m] = static_cast<uint8_t>(std::lround(255.f - t * (255.f - m)));
  }
  BuildFillable();
  BuildShaded(shadeOfBrightness);
}

bool OutlinePicture::CheckPixel(size_t i) const {
  engine::Color32 c = pixels_.pixels()[i];
  return static_cast<float>(c.r) >= tolerance_ || static_cast<float>(c.g) >= tolerance_ ||
         static_cast<float>(c.b) >= tolerance_;
}

void OutlinePicture::BuildFillable() {
  for (int y = 0; y < height(); ++y)
    for (int x = 0; x < width(); ++x)
      if (CheckPixel(pixels_.Index(x, y))) fillable_.Set(x, y);
}

void OutlinePicture::BuildShaded(const std::array<uint8_t, 256>& shadeOfBrightness) {
  for (int y = 0; y < height(); ++y) {
    for (int k = 0; k < fillable_.wordsPerRow(); ++k) {
      uint64_t near = GrownOutlineWord(fillable_, y, k);
      if (y > 0) near |= GrownOutlineWord(fillable_, y - 1, k);
      if (y + 1 < height()) near |= GrownOutlineWord(fillable_, y + 1, k);
      for (uint64_t bits = near & fillable_.row(y)[k]; bits; bits &= bits - 1) {
        int x = k * RegionMask::kWordBits + std::countr_zero(bits);
        engine::Color32 c = pixels_.GetPixel(x, y);
        uint8_t shade = shadeOfBrightness[std::max({c.r, c.g, c.b})];
        if (shade == 255) continue;
        shade_[pixels_.Index(x, y)] = shade;
        shaded_.Set(x, y);
      }
    }
  }
}

}  // namespace Plumwick
