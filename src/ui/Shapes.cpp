/*
 * Draws the interface's basic sprites in code. Apart from gradients, a shape is a coverage
 * function of the texel position that becomes a texture's alpha; Smooth turns signed distances
 * into soft edges. Box shapes are sliced, with borders that hold their corners. Fixed shapes are
 * function statics, built on first use and shared by later callers; gradients are cached by colour
 * pair, and ShadedDisc builds a new sprite on each call.
 */
#include "ui/Shapes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <utility>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace Plumwick {
namespace {

using engine::Color32;
constexpr int R = Shapes::SourceRadius;

// Signed distance from a point to a rounded rectangle centred on (cx, cy) with half extents
// (hx, hy) and corner radius r; negative inside.
float RoundedBoxDistance(float x, float y, float cx, float cy, float hx, float hy, float r) {
  // q is how far the point lies beyond the box shrunk by r. With half extents 10 and r 4, a point
  // 12 to the right of the centre has qx 6 and qy -6, so the distance is 6 - 4 = 2.
  const float qx = std::abs(x - cx) - (hx - r), qy = std::abs(y - cy) - (hy - r);
  const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
}

// The clamp matters: Sparkle's coverage reaches 1.35 at its centre.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }

// A texture whose texel (x, y) is shade(x, y) with the alpha coverage in 0..1 at the texel's
// centre. The one generator of every shape.
std::shared_ptr<engine::Texture> ShadedTexture(int w, int h, const std::function<Color32(int, int)>& shade,
                                               const std::function<float(float, float)>& coverage) {
  engine::Image image(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Color32 c = shade(x, y);
      // Coverage replaces whatever alpha the shade returned, so a shade decides colour alone.
      c.a = Byte(coverage(x + 0.5f, y + 0.5f));
      image.SetPixel(x, y, c);
    }
  return std::make_shared<engine::Texture>(std::move(image));
}

// A white texture whose alpha at each texel centre is coverage(x, y) in 0..1.
std::shared_ptr<engine::Texture> AlphaTexture(int w, int h, const std::function<float(float, float)>& coverage) {
  return ShadedTexture(w, h, [](int, int) { return Color32{255, 255, 255, 255}; }, coverage);
}

std::shared_ptr<engine::Sprite> Sliced(std::shared_ptr<engine::Texture> texture, float border) {
  // Measured before the texture is moved into the sprite, after which the pointer is empty.
  const engine::Rect rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  return std::make_shared<engine::Sprite>(std::move(texture), rect, engine::Vec2{0.5f, 0.5f}, 100.f,
                                          engine::Vec4{border, border, border, border});
}

// An edge one texel wide: distance -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
float Smooth(float d) { return std::clamp(0.5f - d, 0.f, 1.f); }

}  // namespace

std::shared_ptr<engine::Sprite> Shapes::RoundedRect() {
  // The box fills the texture, and borders of R leave two texels in the middle to stretch.
  static auto sprite = Sliced(AlphaTexture(2 * R + 2, 2 * R + 2, [](float x, float y) {
    return Smooth(RoundedBoxDistance(x, y, R + 1, R + 1, R + 1, R + 1, R));
  }), R);
  return sprite;
}

std::shared_ptr<engine::Sprite> Shapes::Shadow() {
  static auto sprite = Sliced(AlphaTexture(2 * R + 2, 2 * R + 2, [](float x, float y) {
    const float d = RoundedBoxDistance(x, y, R + 1, R + 1, R / 2.f + 1, R / 2.f + 1, R / 2.f);
    // Falls from 1 at d = -R/2 to 0 at d = R/2, which is the middle of the texture's sides; the
    // next line eases both ends of that ramp.
    const float t = std::clamp(1.f - (d + R / 2.f) / R, 0.f, 1.f);
    return t * t * (3 - 2 * t);
  }), R);
  return sprite;
}

std::shared_ptr<engine::Sprite> Shapes::Frame() {
  static auto sprite = Sliced(AlphaTexture(2 * R + 2, 2 * R + 2, [](float x, float y) {
    // The inverse of a box inset by R/4: opaque from the texture's edge inwards, clear inside. The
    // outer corners stay square, only the inner ones are round.
    return 1 - Smooth(RoundedBoxDistance(x, y, R + 1, R + 1, R + 1 - R / 4.f, R + 1 - R / 4.f, R * 0.75f));
  }), R);
  return sprite;
}

std::shared_ptr<engine::Sprite> Shapes::Disc() {
  static auto sprite = engine::Sprite::Create(AlphaTexture(4 * R, 4 * R, [](float x, float y) {
    // A radius one texel short of the half width leaves room for the soft edge.
    return Smooth(std::hypot(x - 2 * R, y - 2 * R) - (2 * R - 1));
  }));
  return sprite;
}

std::shared_ptr<engine::Sprite> Shapes::Ring() {
  static auto sprite = engine::Sprite::Create(AlphaTexture(4 * R, 4 * R, [](float x, float y) {
    const float d = std::hypot(x - 2 * R, y - 2 * R);
    // The outer disc times everything outside radius 1.5 * R leaves the band between them.
    return Smooth(d - (2 * R - 1)) * (1 - Smooth(d - 1.5f * R));
  }));
  return sprite;
}

std::shared_ptr<engine::Sprite> Shapes::Gradient(engine::Color bottom, engine::Color top) {
  // One per pair of colours, so a screen built again (the home menu, each time the child
  // comes back) shares the one it made before.
  static std::map<std::pair<uint32_t, uint32_t>, std::shared_ptr<engine::Sprite>> made;
  auto key = [](engine::Color c) {
    const Color32 c32 = Color32::From(c);
    return uint32_t{c32.r} << 24 | uint32_t{c32.g} << 16 | uint32_t{c32.b} << 8 | c32.a;
  };
  // A new pair gets an empty pointer here; since this is a reference, the assignment at the end
  // fills the cache entry.
  std::shared_ptr<engine::Sprite>& sprite = made[{key(bottom), key(top)}];
  if (sprite) return sprite;
  engine::Image image(2, 256);
  for (int y = 0; y < 256; ++y) {
    // Dividing by 255 gives row 0 exactly bottom and row 255 exactly top; row 51 is a fifth of the
    // way.
    const Color32 c = Color32::From(engine::Color::Lerp(bottom, top, y / 255.f));
    image.SetPixel(0, y, c);
    image.SetPixel(1, y, c);
  }
  sprite = engine::Sprite::Create(std::make_shared<engine::Texture>(std::move(image)));
  return sprite;
}

std::shared_ptr<engine::Sprite> Shapes::Sparkle() {
  static auto sprite = engine::Sprite::Create(AlphaTexture(2 * R, 2 * R, [](float x, float y) {
    const float dx = std::abs(x - R) / R, dy = std::abs(y - R) / R;
    // A four-pointed star: |x|^0.5 + |y|^0.5 <= 1, with a soft glow.
    const float star = std::sqrt(dx) + std::sqrt(dy);
    // At (0.25, 0) star is 0.5 and the texel is opaque; at (0.25, 0.25) star is 1 and the arm has
    // ended, which pinches the sides into points.
    return std::clamp((1.f - star) * 6.f, 0.f, 1.f) + std::clamp(0.35f - std::hypot(dx, dy), 0.f, 1.f);
  }));
  return sprite;
}

constexpr int kSmallDisc = 128;  // texels across the halo ring and the glitter disc

// Shared by ThinRing and ShadedDisc, so both have the same outer edge, at radius 63.
float SmallDisc(float x, float y) {
  return Smooth(std::hypot(x - kSmallDisc / 2.f, y - kSmallDisc / 2.f) - (kSmallDisc / 2.f - 1));
}

std::shared_ptr<engine::Sprite> Shapes::ThinRing() {
  static auto sprite = engine::Sprite::Create(AlphaTexture(kSmallDisc, kSmallDisc, [](float x, float y) {
    const float inner = kSmallDisc / 2.f - 11;
    // The second term is the coverage outside radius 53, so the ring is 10 texels wide.
    return std::min(SmallDisc(x, y), Smooth(inner - std::hypot(x - kSmallDisc / 2.f, y - kSmallDisc / 2.f)));
  }));
  return sprite;
}

std::shared_ptr<engine::Sprite> Shapes::CornerMask() {
  constexpr int size = 2 * CornerMaskRadius + 32;
  static auto sprite = Sliced(AlphaTexture(size, size, [](float x, float y) {
    const float half = size / 2.f;
    // Inverted, so the corners are opaque and the middle clear. The box is inset by 1, which also
    // leaves a rim one texel wide along the sides.
    return 1 - Smooth(RoundedBoxDistance(x, y, half, half, half - 1, half - 1, CornerMaskRadius - 1));
  }), CornerMaskRadius);
  return sprite;
}

std::shared_ptr<engine::Sprite> Shapes::ShadedDisc(const std::function<Color32(int, int)>& shade) {
  return engine::Sprite::Create(ShadedTexture(kSmallDisc, kSmallDisc, shade, SmallDisc));
}

std::shared_ptr<engine::Sprite> Shapes::Spark() {
  static auto sprite = engine::Sprite::Create(AlphaTexture(R, R, [](float x, float y) {
    const float d = std::hypot(x - R / 2.f, y - R / 2.f) / (R / 2.f);
    // Squaring makes the glow fall off quickly: halfway to the edge it is 0.25.
    return std::pow(std::clamp(1 - d, 0.f, 1.f), 2.f);
  }));
  return sprite;
}

}  // namespace Plumwick
