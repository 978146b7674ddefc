#pragma once
// The shapes the menus are drawn with, made in code once per run and shared: rounded
// rectangles (9-sliced, so one texture serves every size), discs, rings, soft shadows,
// gradients and a track frame for progress bars. All are white (or white with alpha) so an
// Image's colour tints them.
//
// A sliced shape is drawn with its corner radius in canvas units by
// engine::ui::Image::SetPixelsPerUnitMultiplier(Shapes::CornerScale(radius)).
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace Plumwick {

class Shapes {
 public:
  static constexpr int SourceRadius = 64;  // texels of the corner of every sliced shape

  // White rounded rectangle, sliced.
  static std::shared_ptr<engine::Sprite> RoundedRect();
  // Soft-edged rounded rectangle for drop shadows, sliced. Drawn over a card's rectangle
  // grown by half the corner radius on every side, its half-dark line is the card's edge.
  static std::shared_ptr<engine::Sprite> Shadow();
  // Opaque all over but for a rounded hole `SourceRadius / 4` texels in from its edges:
  // laid over a plain fill, it rounds the fill's corners.
  static std::shared_ptr<engine::Sprite> Frame();
  // White disc, and a white ring of a quarter of its radius.
  static std::shared_ptr<engine::Sprite> Disc();
  static std::shared_ptr<engine::Sprite> Ring();
  // A vertical gradient from bottom to top colour (one per pair of colours).
  static std::shared_ptr<engine::Sprite> Gradient(engine::Color bottom, engine::Color top);
  // A sparkle (four-pointed star), for decoration.
  static std::shared_ptr<engine::Sprite> Sparkle();

  // A white ring a sixth of its radius wide: the halo around a chosen swatch or button.
  static std::shared_ptr<engine::Sprite> ThinRing();
  // Opaque only outside a rounded rectangle reaching its edges (corner CornerMaskRadius
  // texels), sliced: laid over a picture in the colour around it, it rounds its corners.
  static std::shared_ptr<engine::Sprite> CornerMask();
  static constexpr int CornerMaskRadius = 48;
  // A small disc whose texel (x, y) is shade(x, y): a textured swatch. Made anew on each call.
  static std::shared_ptr<engine::Sprite> ShadedDisc(const std::function<engine::Color32(int, int)>& shade);
  // A soft round glow, brightest in the middle: particles.
  static std::shared_ptr<engine::Sprite> Spark();

  // The pixels-per-unit multiplier that draws a sliced shape with this corner radius.
  static float CornerScale(float radiusUnits) { return SourceRadius / radiusUnits; }
};

}  // namespace Plumwick
