#pragma once
// Triangles for SDL's software renderer, kept on its triangle path unless its rectangle path
// draws them exactly.
//
// That renderer (SDL 2.26) draws two consecutive triangles that share two vertices and make an
// upright rectangle of one colour as one rectangle copy (or fill) instead: fast, but its source
// rectangle is truncated to whole texels and a piece less than a texel wide is filled with the
// bare vertex colour. The narrow pieces of a line strip became solid bars beside one-pixel
// gaps, and the pieces of a repeating texture shifted. A pair keeps its shared vertices when
// the copy is exact (whole texels, each corner's uv where the copy puts it); otherwise its
// second triangle gets vertices of its own, which SDL never pairs. Positions must already be
// whole pixels, as the software device snaps them.
#include <span>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace engine {

// A pair SDL draws as one exact rectangle: its six indices from `first` in the index list,
// and its top-left and bottom-right vertices (SDL's space, y down).
struct SoftwareRectangle {
  size_t first;
  int topLeft, bottomRight;
};

// Appends the triangles (three indices each, into vertices from `base`) to `indices`, adding
// copies of vertices to `vertices` where a pair must not become a rectangle, and the pairs
// that do to `rectangles`. textureSize is {0, 0} for untextured geometry (SDL then fills a
// rectangle, alpha-blended).
void AppendSoftwareTriangles(std::vector<Vertex>& vertices, std::vector<int>& indices, std::span<const int> triangles,
                             int base, Vec2Int textureSize, std::vector<SoftwareRectangle>& rectangles);

}  // namespace engine
