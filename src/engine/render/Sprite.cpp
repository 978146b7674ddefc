/*
 * Turns a rectangle of a texture into vertices and indices in a draw buffer. Pixel sizes become
 * local units through pixelsPerUnit and texture coordinates through the texture's size. The simple
 * path adds one rectangle; the sliced path cuts both the area and the texture coordinates at the
 * border lines and falls back to the simple path without a border.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/render/DrawBuffer.h"

namespace engine {

// A zero or negative scale becomes 100, which keeps the later divisions by pixelsPerUnit finite.
Sprite::Sprite(std::shared_ptr<Texture> spriteTexture, Rect pixelRect, Vec2 spritePivot, float spritePixelsPerUnit,
               Vec4 spriteBorder)
    : texture(std::move(spriteTexture)), rect(pixelRect), pivot(spritePivot),
      pixelsPerUnit(spritePixelsPerUnit > 0 ? spritePixelsPerUnit : 100), border(spriteBorder) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Vec2 pivot, float pixelsPerUnit) {
  Rect whole{0, 0, texture ? static_cast<float>(texture->width()) : 0.f,
             texture ? static_cast<float>(texture->height()) : 0.f};
  return std::make_shared<Sprite>(std::move(texture), whole, pivot, pixelsPerUnit);
}

// A 32 x 32 rect at (64, 0) in a 128 x 64 texture gives {0.5, 0, 0.25, 0.5}. Without a usable
// texture size the full 0..1 range stands in, avoiding a division by zero.
Rect Sprite::uvRect() const {
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return {0, 0, 1, 1};
  float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
  return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

// The pivot lands on the origin: 200 x 100 pixels at 100 per unit with a centre pivot give {-1,
// -0.5, 2, 1}.
Rect Sprite::localBounds() const {
  Vec2 size = rect.size() / pixelsPerUnit;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void Sprite::AppendSimple(DrawBuffer& buffer, const Rect& area, const Affine2& toTarget, Color32 color, bool flipX,
                          bool flipY) const {
  Rect uv = uvRect();
  // A flip starts at the far edge and runs backwards: x 0.25 with width 0.5 becomes x 0.75 with
  // width -0.5.
  if (flipX) uv = {uv.xMax(), uv.y, -uv.width, uv.height};
  if (flipY) uv = {uv.x, uv.yMax(), uv.width, -uv.height};
  buffer.AddRect(area, uv, toTarget, color);
}

namespace {

// Cut positions of one axis of a 9-slice: outer edges and the two border lines, shrunk
// proportionally when the area is smaller than both borders together.
void SliceAxis(float start, float length, float lowBorder, float highBorder, float (&cuts)[4]) {
  float total = lowBorder + highBorder;
  // Borders of 30 and 10 in a length of 20 shrink by 0.5 to 15 and 5, so both inner cuts meet at
  // 15 instead of crossing.
  float shrink = total > length && total > 0 ? length / total : 1.f;
  cuts[0] = start;
  cuts[1] = start + lowBorder * shrink;
  cuts[2] = start + length - highBorder * shrink;
  cuts[3] = start + length;
}

}  // namespace

void Sprite::AppendSliced(DrawBuffer& buffer, const Rect& area, float borderScale, const Affine2& toTarget,
                          Color32 color) const {
  if (!hasBorder()) {
    AppendSimple(buffer, area, toTarget, color);
    return;
  }
  float xs[4], ys[4], us[4], vs[4];
  SliceAxis(area.x, area.width, border.x * borderScale, border.z * borderScale, xs);
  SliceAxis(area.y, area.height, border.y * borderScale, border.w * borderScale, ys);
  Rect uv = uvRect();
  float tw = texture ? static_cast<float>(std::max(1, texture->width())) : 1.f;
  float th = texture ? static_cast<float>(std::max(1, texture->height())) : 1.f;
  // Texture cuts use unscaled border pixels, so borderScale changes the drawn border but not which
  // texels it shows.
  SliceAxis(uv.x, uv.width, border.x / tw, border.z / tw, us);
  SliceAxis(uv.y, uv.height, border.y / th, border.w / th, vs);
  // One 4 x 4 grid of vertices that all nine patches share: neighbouring patches meet on
  // the very same vertices, so no rounding anywhere later can open a seam between them.
  const int base = buffer.nextIndex();
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col)
      buffer.vertices.push_back({toTarget.Apply({xs[col], ys[row]}), color, {us[col], vs[row]}});
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      // Patches without width or height get no indices, but their vertices stay in the grid so the
      // index arithmetic below holds.
      if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
      // Four vertices per row: +1 is the right neighbour, +4 the one above. Row 1, column 2 uses
      // base + 6, 7, 11 and 10.
      const int bottomLeft = base + row * 4 + col;
      buffer.AddQuadIndices(bottomLeft, bottomLeft + 1, bottomLeft + 5, bottomLeft + 4);
    }
}

}  // namespace engine
