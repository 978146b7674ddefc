#pragma once
// Geometry for a texture that repeats. The renderer samples only texture coordinates in
// 0..1, so every triangle whose uv spans several tiles is cut along the tile lines and each
// piece's uv is moved into 0..1; the pixels come out as if the texture repeated. Triangles
// spanning more than 4096 tiles are drawn with their uv clamped instead.
#include <span>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace engine {

// Appends the wrapped geometry to outVertices / outIndices (indices relative to the start of
// outVertices). Triangles naming missing vertices are skipped.
void WrapRepeatingUv(std::span<const Vertex> vertices, std::span<const int> indices, std::vector<Vertex>& outVertices,
                     std::vector<int>& outIndices);

}  // namespace engine
