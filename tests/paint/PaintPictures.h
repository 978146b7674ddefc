#pragma once
// Pictures for the paint tests: random outline pictures and a few drawn by hand.
#include <cstdint>
#include <random>

#include "engine/render/Image.h"

namespace painttest {

inline constexpr float kTolerance = 100.f;
inline constexpr engine::Color32 kLine{20, 20, 20, 255};
inline constexpr engine::Color32 kPaper{255, 255, 255, 255};

// A texel on the given side of the tolerance, with random channels and alpha.
inline engine::Color32 RandomTexel(std::mt19937& rng, bool outline) {
  std::uniform_int_distribution<int> low(0, static_cast<int>(kTolerance) - 1), any(0, 255);
  std::uniform_int_distribution<int> high(static_cast<int>(kTolerance), 255), channel(0, 2);
  engine::Color32 c{static_cast<uint8_t>(low(rng)), static_cast<uint8_t>(low(rng)),
                    static_cast<uint8_t>(low(rng)), static_cast<uint8_t>(any(rng))};
  if (!outline) {
    uint8_t* rgb[] = {&c.r, &c.g, &c.b};
    *rgb[channel(rng)] = static_cast<uint8_t>(high(rng));
    for (uint8_t* v : rgb) if (any(rng) < 128) *v = static_cast<uint8_t>(any(rng));
  }
  return c;
}

// Outline noise of the given density with, when lines > 0, straight outline strokes drawn
// over it (long spans that cross word boundaries, regions with holes and spirals of noise).
inline engine::Image RandomPicture(int width, int height, double density, int lines, uint32_t seed) {
  std::mt19937 rng(seed);
  std::bernoulli_distribution isLine(density);
  engine::Image image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.SetPixel(x, y, RandomTexel(rng, isLine(rng)));
  std::uniform_int_distribution<int> px(0, width - 1), py(0, height - 1);
  for (int i = 0; i < lines; ++i) {
    int x0 = px(rng), y0 = py(rng), x1 = px(rng), y1 = py(rng);
    int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0)) + 1;
    for (int s = 0; s < steps; ++s) {
      int x = x0 + (x1 - x0) * s / steps, y = y0 + (y1 - y0) * s / steps;
      image.SetPixel(x, y, RandomTexel(rng, true));
    }
  }
  return image;
}

// White paper with a black ring of the given radii around (cx, cy).
inline void DrawRing(engine::Image& image, float cx, float cy, float inner, float outer) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      float dx = x + 0.5f - cx, dy = y + 0.5f - cy, d2 = dx * dx + dy * dy;
      if (d2 >= inner * inner && d2 <= outer * outer) image.SetPixel(x, y, kLine);
    }
}

}  // namespace painttest
