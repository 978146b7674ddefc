/*
 * Computes the sprites' pixels from distance formulas instead of loading images. Each Make
 * function hands Shape a function from texel centre to colour; Shape runs it over a square image
 * and wraps the result in a texture. Distances become alpha through the coverage helpers, and the
 * two rounded shapes also pass through Sliced for their borders.
 */
#include "paint/PaintSprites.h"

#include <cmath>
#include <functional>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "paint/Glitter.h"

namespace Plumwick {
namespace {

constexpr int kDiscSize = 128;
constexpr int kRoundedSize = 128;
constexpr float kCorner = 48;

// A white texture whose alpha (and grey, for glitter) comes from shade(x, y) at texel centres.
std::shared_ptr<engine::Texture> Shape(int size, const std::function<engine::Color32(float, float)>& shade) {
  engine::Image image(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) image.SetPixel(x, y, shade(x + 0.5f, y + 0.5f));
  return std::make_shared<engine::Texture>(std::move(image));
}

uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

// Coverage of a point d units inside an edge (negative: outside), over one texel.
float Edge(float d) { return std::clamp(d + 0.5f, 0.f, 1.f); }

float DiscCoverage(float x, float y, float size) {
  // One texel short of the half size keeps the soft rim inside the texture: for 128 the radius is
  // 63 and alpha reaches 0 at 63.5 from the centre.
  const float r = size / 2 - 1;
  return Edge(r - std::hypot(x - size / 2, y - size / 2));
}

std::shared_ptr<engine::Sprite> MakeDisc() {
  return engine::Sprite::Create(Shape(kDiscSize, [](float x, float y) {
    return engine::Color32{255, 255, 255, Byte(DiscCoverage(x, y, kDiscSize))};
  }));
}

std::shared_ptr<engine::Sprite> MakeRing() {
  return engine::Sprite::Create(Shape(kDiscSize, [](float x, float y) {
    const float d = std::hypot(x - kDiscSize / 2.f, y - kDiscSize / 2.f);
    // The band runs from radius 53 to 63; taking the smaller of the two coverages softens both
    // rims and leaves the centre empty.
    const float outer = kDiscSize / 2.f - 1, inner = outer - 10;
    return engine::Color32{255, 255, 255, Byte(std::min(Edge(outer - d), Edge(d - inner)))};
  }));
}

// Coverage of the rounded rectangle filling the texture.
float RoundedCoverage(float x, float y) {
  const float half = kRoundedSize / 2.f;
  // qx and qy are the distances past an inner square of half width 16 (64 - 48), so both are 0 in
  // the middle and the corners become arcs of radius 47.
  const float qx = std::max(std::abs(x - half) - (half - kCorner), 0.f);
  const float qy = std::max(std::abs(y - half) - (half - kCorner), 0.f);
  return Edge(kCorner - 1 - std::hypot(qx, qy));
}

std::shared_ptr<engine::Sprite> Sliced(std::shared_ptr<engine::Texture> texture) {
  const engine::Rect whole{0, 0, kRoundedSize, kRoundedSize};
  return std::make_shared<engine::Sprite>(std::move(texture), whole, engine::Vec2{0.5f, 0.5f}, 100.f,
                                          engine::Vec4{kCorner, kCorner, kCorner, kCorner});
}

std::shared_ptr<engine::Sprite> MakeRoundedRect() {
  return Sliced(Shape(kRoundedSize, [](float x, float y) {
    return engine::Color32{255, 255, 255, Byte(RoundedCoverage(x, y))};
  }));
}

std::shared_ptr<engine::Sprite> MakeFrame() {
  return Sliced(Shape(kRoundedSize, [](float x, float y) {
    return engine::Color32{255, 255, 255, Byte(1 - RoundedCoverage(x, y))};
  }));
}

std::shared_ptr<engine::Sprite> MakeGlitterDisc() {
  return engine::Sprite::Create(Shape(kDiscSize, [](float x, float y) {
    // Truncating the centre 5.5 gives back texel 5, the whole position GlitterTexel takes.
    engine::Color32 c = GlitterTexel({235, 235, 235, 255}, static_cast<int>(x), static_cast<int>(y));
    c.a = Byte(DiscCoverage(x, y, kDiscSize));
    return c;
  }));
}

std::shared_ptr<engine::Sprite> MakeSpark() {
  return engine::Sprite::Create(Shape(64, [](float x, float y) {
    // At 16 units from the centre d is 0.5, the squared falloff 0.25 and the stored alpha 64.
    const float d = std::hypot(x - 32, y - 32) / 32;
    const float glow = std::pow(std::clamp(1 - d, 0.f, 1.f), 2.f);
    return engine::Color32{255, 255, 255, Byte(glow)};
  }));
}

}  // namespace

PaintSprites::PaintSprites()
    : disc(MakeDisc()), ring(MakeRing()), roundedRect(MakeRoundedRect()), frame(MakeFrame()),
      glitterDisc(MakeGlitterDisc()), spark(MakeSpark()) {}

}  // namespace Plumwick
