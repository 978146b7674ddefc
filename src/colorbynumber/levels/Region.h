#pragma once
// One numbered region of a level: its target colour, rectangle, number anchor and its mesh.
// The mesh is a view into the mesh lists of the level that holds the region (see
// LevelFileData), valid while that level lives.
#include <cstdint>
#include <span>

#include "colorbynumber/levels/RegionBounds.h"
#include "engine/core/Math.h"

namespace Plumwick::PictureColoring {

struct Region {
  int32_t id = 0;          // position in the level's region list
  int32_t colorIndex = 0;  // palette index; negative: never coloured, never counts
  RegionBounds bounds;
  int32_t numberX = 0;     // anchor point in level pixels (the hint zooms onto it)
  int32_t numberY = 0;
  int32_t numberSize = 0;
  std::span<const engine::Vec2> points;  // relative to (bounds.minX, bounds.minY)
  std::span<const int32_t> triangles;    // indices into points, three per triangle; all valid

  // The pixel (its lower-left corner, not its centre) lies in the bounds and in a triangle.
  bool ContainsPixel(int32_t x, int32_t y) const;
  // Square level pixels covered by the mesh (triangles do not overlap).
  double Area() const;
  // Edges and corners are inside; the winding does not matter.
  static bool TriangleContains(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c);
};

}  // namespace Plumwick::PictureColoring
