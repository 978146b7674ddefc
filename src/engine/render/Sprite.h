#pragma once
// A sprite: a rectangle of a texture with a pivot, a pixels-per-unit scale and an optional
// 9-slice border. Sprites are shared by shared_ptr and keep their texture alive.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

struct DrawBuffer;

class Sprite {
 public:
  // rect in texture pixels (bottom-left origin); pivot relative to rect (0..1); border in
  // pixels: x = left, y = bottom, z = right, w = top.
  Sprite(std::shared_ptr<Texture> spriteTexture, Rect pixelRect, Vec2 spritePivot = {0.5f, 0.5f},
         float spritePixelsPerUnit = 100, Vec4 spriteBorder = {});
  // The whole texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100);

  std::shared_ptr<Texture> texture;
  Rect rect;
  Vec2 pivot;
  float pixelsPerUnit;
  Vec4 border;

  bool hasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
  Rect uvRect() const;
  // World units, relative to the pivot.
  Rect localBounds() const;

  // Geometry of the sprite over a rectangle given in some space, mapped to target pixels by
  // toTarget. Simple: the whole sprite stretched over rect. Sliced: the border keeps its size
  // (border pixels times borderScale units) while the middle stretches; a rectangle smaller
  // than the border shrinks the border proportionally. The nine patches share one 4 x 4 grid
  // of vertices, so they meet without seams.
  void AppendSimple(DrawBuffer& buffer, const Rect& area, const Affine2& toTarget, Color32 color,
                    bool flipX = false, bool flipY = false) const;
  void AppendSliced(DrawBuffer& buffer, const Rect& area, float borderScale, const Affine2& toTarget,
                    Color32 color) const;
};

}  // namespace engine
