#pragma once
// Triangles of one opaque colour filled straight into a 32-bit surface, covering exactly the
// pixels SDL's software renderer covers (SDL 2.26: whole-pixel vertices, pixel centres,
// the top-left rule), row span by row span. SDL itself tests every pixel of a triangle's
// bounding box and, when blending, fills a scratch surface of that size first: a picture
// of thousands of long, thin triangles zoomed in cost it tens of milliseconds.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// pixels: the surface's first row; pitch in pixels; clip in the surface's pixels.
void FillSoftwareTriangle(uint32_t* pixels, int pitch, RectInt clip, Vec2Int a, Vec2Int b, Vec2Int c, uint32_t color);

}  // namespace engine
