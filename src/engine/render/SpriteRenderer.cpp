/*
 * Places a sprite in the world and hands its geometry to the render context. One local rectangle,
 * chosen by draw mode, feeds both the bounds and the drawing, so the two agree on size and pivot.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/render/DrawBuffer.h"
#include "engine/render/Sprite.h"

namespace engine {

Rect SpriteRenderer::localRect() const {
  if (!sprite) return {};
  if (drawMode == DrawMode::Simple) return sprite->localBounds();
  return {-sprite->pivot.x * size.x, -sprite->pivot.y * size.y, size.x, size.y};
}

Rect SpriteRenderer::bounds() const {
  Rect r = localRect();
  Affine2 m = gameObject()->WorldMatrix();
  // All four corners are transformed because rotation can make any of them the extreme: a unit
  // square turned by 45 degrees has bounds about 1.41 wide.
  Vec2 a = m.Apply(r.min()), b = m.Apply({r.xMax(), r.y}), c = m.Apply(r.max()), d = m.Apply({r.x, r.yMax()});
  Vec2 lo{std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y})};
  Vec2 hi{std::max({a.x, b.x, c.x, d.x}), std::max({a.y, b.y, c.y, d.y})};
  return Rect::MinMax(lo, hi);
}

void SpriteRenderer::Draw(RenderContext& context) {
  if (!sprite || !sprite->texture) return;
  Affine2 toTarget = context.worldToTarget * gameObject()->WorldMatrix();
  Color32 tint = Color32::From(color * materialColor());
  // The scale 1 / pixelsPerUnit turns border pixels into local units: 20 pixels at 100 per unit
  // are 0.2.
  if (drawMode == DrawMode::Sliced)
    sprite->AppendSliced(context.buffer, localRect(), 1.f / sprite->pixelsPerUnit, toTarget, tint);
  else
    sprite->AppendSimple(context.buffer, localRect(), toTarget, tint, flipX, flipY);
  Submit(context, sprite->texture.get());
}

}  // namespace engine
