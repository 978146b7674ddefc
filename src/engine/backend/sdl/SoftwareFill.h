#pragma once
// Triangles filled straight into a 32-bit surface, covering exactly the pixels SDL's
// software renderer covers (SDL 2.26: whole-pixel vertices, pixel centres, the top-left
// rule), row span by row span. SDL itself tests every pixel of a triangle's bounding box
// and, when blending, fills a scratch surface of that size first; a textured triangle also
// goes pixel by pixel through its general blitter, and a repeating texture must first be cut
// into a piece per tile. A picture of thousands of long, thin triangles zoomed in cost it
// tens of milliseconds.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// pixels: the surface's first row; pitch in pixels; clip in the surface's pixels.
void FillSoftwareTriangle(uint32_t* pixels, int pitch, RectInt clip, Vec2Int a, Vec2Int b, Vec2Int c, uint32_t color);

// An opaque texture that repeats, its texels in the surface's format, rows in the order of
// the texture coordinate v.
struct SoftwareTexture {
  const uint32_t* texels;
  int width, height;
};

struct TexturedCorner {
  Vec2Int position;
  Vec2 uv;
};

// The triangle with the texture's nearest texel at each pixel centre, texture coordinates
// interpolated across it and repeating outside 0..1.
void FillSoftwareTexturedTriangle(uint32_t* pixels, int pitch, RectInt clip, const TexturedCorner (&corners)[3],
                                  const SoftwareTexture& texture);

}  // namespace engine
