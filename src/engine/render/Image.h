#pragma once
// A CPU image of 8-bit RGBA texels. Row 0 is the bottom row, so texel (x, y) sits at
// index x + y * width, the way the paint and level formulas count.
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Image {
 public:
  Image() = default;
  Image(int width, int height, Color32 fill = {});

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  size_t texelCount() const { return static_cast<size_t>(width_) * height_; }

  Color32 GetPixel(int x, int y) const { return pixels_[Index(x, y)]; }
  void SetPixel(int x, int y, Color32 c) { pixels_[Index(x, y)] = c; }
  // Clamped bilinear sample at texture coordinates (u, v) in 0..1, weighted by alpha
  // (premultiplied): a transparent texel's colour never tints its neighbours.
  Color GetPixelBilinear(float u, float v) const;
  std::span<Color32> pixels() { return pixels_; }
  std::span<const Color32> pixels() const { return pixels_; }
  Color32* row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
  const Color32* row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
  size_t Index(int x, int y) const { return static_cast<size_t>(x) + static_cast<size_t>(y) * width_; }

  void Fill(Color32 c);
  // Copies src's rectangle to (dx, dy); parts outside either image are skipped.
  void Blit(const Image& src, RectInt srcRect, int dx, int dy);
  // A copy of this image resampled to the given size (bilinear), e.g. a saved painting of
  // another size stretched onto the current canvas.
  Image Resized(int width, int height) const;
  // Half the size (rounded down, at least 1), each texel the average of 2 x 2: colours weighted
  // by alpha, so what hides under transparent texels never shows. Thin lines stay whole and
  // smooth where a resampling would drop or step them.
  Image Halved() const;
  Image FlippedVertically() const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<Color32> pixels_;
};

}  // namespace engine
