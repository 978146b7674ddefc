#pragma once
// The outline picture as captured at set-up (`_OrigiPixels`) with what every fill and stroke
// needs from it, computed once: it never changes afterwards.
// - fillable(): texels that are not outline. A texel is outline when each of R, G and B is
//   below the tolerance (`_Tollerance`, 0..255); alpha plays no part.
// - shaded() and Shade(): the antialiased fringe of the outline (fillable texels touching an
//   outline texel, darker than near-white). Paint laid on them is darkened by Shade()/255 so
//   colour fades into the line instead of stopping in a hard step beside it.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/Image.h"
#include "paint/RegionMask.h"

namespace Plumwick {

class OutlinePicture {
 public:
  OutlinePicture(engine::Image pixels, float tolerance);

  int width() const { return pixels_.width(); }
  int height() const { return pixels_.height(); }
  const engine::Image& pixels() const { return pixels_; }

  // The outline test of texel index i (x + y * width): true when it is fillable.
  bool CheckPixel(size_t i) const;
  const RegionMask& fillable() const { return fillable_; }
  const RegionMask& shaded() const { return shaded_; }
  // 0..255 multiplier for paint on texel (x, y); 255 off the fringe.
  uint8_t Shade(int x, int y) const { return shade_[pixels_.Index(x, y)]; }

 private:
  void BuildFillable();
  void BuildShaded(const std::array<uint8_t, 256>& shadeOfBrightness);

  engine::Image pixels_;
  float tolerance_;
  RegionMask fillable_;
  RegionMask shaded_;
  // One byte a texel rather than the picture's four: the fill tool reads it all over the region.
  std::vector<uint8_t> shade_;
};

}  // namespace Plumwick
