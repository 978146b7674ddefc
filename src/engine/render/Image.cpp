/*
 * Samples, copies and rescales texels held row by row in one array on the CPU. Resized takes each
 * output texel from GetPixelBilinear, while Halved averages blocks of four directly; both weight
 * colour by alpha. Resized, Halved and FlippedVertically return a new image and leave this one
 * unchanged, whereas Fill and Blit write in place.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cstring>

namespace engine {

// Relies on width_ and height_ being declared before pixels_, so texelCount() sees the clamped
// sizes; a negative side gives an empty image.
Image::Image(int width, int height, Color32 fill)
    : width_(std::max(0, width)), height_(std::max(0, height)), pixels_(texelCount(), fill) {}

void Image::Fill(Color32 c) { std::fill(pixels_.begin(), pixels_.end(), c); }

Color Image::GetPixelBilinear(float u, float v) const {
  if (empty()) return Color::clear();
  // Texel centres lie at half steps: with width 4, u = 0.5 gives 1.5, an equal mix of texels 1 and
  // 2.
  float fx = std::clamp(u * width_ - 0.5f, 0.f, static_cast<float>(width_ - 1));
  float fy = std::clamp(v * height_ - 0.5f, 0.f, static_cast<float>(height_ - 1));
  int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
  int x1 = std::min(x0 + 1, width_ - 1), y1 = std::min(y0 + 1, height_ - 1);
  float tx = fx - x0, ty = fy - y0;
  // Weighted by alpha (premultiplied), so that the colour hidden under a transparent texel
  // never bleeds into the edge of what shows.
  float weights[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
  Color32 texels[4] = {GetPixel(x0, y0), GetPixel(x1, y0), GetPixel(x0, y1), GetPixel(x1, y1)};
  float r = 0, g = 0, b = 0, a = 0;
  for (int i = 0; i < 4; ++i) {
    const float w = weights[i] * texels[i].a;
    r += w * texels[i].r;
    g += w * texels[i].g;
    b += w * texels[i].b;
    a += w;
  }
  if (a <= 0) return Color::clear();
  return {r / (a * 255), g / (a * 255), b / (a * 255), a / 255};
}

void Image::Blit(const Image& src, RectInt r, int dx, int dy) {
  // The bounds are in source coordinates; r.x - dx is the column landing on destination column 0,
  // so r.x = 0 with dx = -3 starts at column 3.
  int x0 = std::max({r.x, 0, r.x - dx}), y0 = std::max({r.y, 0, r.y - dy});
  int x1 = std::min({r.xMax(), src.width_, r.x + (width_ - dx)});
  int y1 = std::min({r.yMax(), src.height_, r.y + (height_ - dy)});
  if (x1 <= x0 || y1 <= y0) return;
  for (int y = y0; y < y1; ++y)
    std::memcpy(row(y - r.y + dy) + (x0 - r.x + dx), src.row(y) + x0, sizeof(Color32) * (x1 - x0));
}

Image Image::Resized(int width, int height) const {
  Image out(width, height);
  if (empty()) return out;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      out.SetPixel(x, y, Color32::From(GetPixelBilinear((x + 0.5f) / width, (y + 0.5f) / height)));
  return out;
}

Image Image::Halved() const {
  const int w = std::max(1, width_ / 2), h = std::max(1, height_ / 2);
  Image out(w, h);
  if (empty()) return out;
  for (int y = 0; y < h; ++y) {
    // The clamp lets a one-row image average its row with itself; with an odd height above 1, the
    // last row is not read.
    const Color32* row0 = row(std::min(2 * y, height_ - 1));
    const Color32* row1 = row(std::min(2 * y + 1, height_ - 1));
    Color32* dst = out.row(y);
    for (int x = 0; x < w; ++x) {
      const int x0 = std::min(2 * x, width_ - 1), x1 = std::min(2 * x + 1, width_ - 1);
      const Color32 four[4] = {row0[x0], row0[x1], row1[x0], row1[x1]};
      const int alpha = four[0].a + four[1].a + four[2].a + four[3].a;
      auto avg = [&](uint8_t Color32::*c) {
        if (alpha == 0) return uint8_t{0};
        int sum = 0;
        for (const Color32& t : four) sum += t.*c * t.a;
        // Half the divisor is added to round to nearest. One opaque texel of red 200 beside three
        // clear ones keeps red 200, with alpha 64.
        return static_cast<uint8_t>((sum + alpha / 2) / alpha);
      };
      dst[x] = {avg(&Color32::r), avg(&Color32::g), avg(&Color32::b), static_cast<uint8_t>((alpha + 2) / 4)};
    }
  }
  return out;
}

Image Image::FlippedVertically() const {
  Image out(width_, height_);
  for (int y = 0; y < height_; ++y)
    std::memcpy(out.row(height_ - 1 - y), row(y), sizeof(Color32) * width_);
  return out;
}

}  // namespace engine
