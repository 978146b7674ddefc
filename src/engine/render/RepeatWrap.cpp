/*
 * Cuts triangles along the whole-number lines of their texture coordinates, so that each piece
 * fits one tile. WrapRepeatingUv filters out bad indices, WrapTriangle finds the tiles a triangle
 * may touch and clips it to each, and EmitPiece shifts the piece's uv and appends it. Positions
 * and colours are interpolated at the cuts, so the pieces together cover the original triangle.
 */
#include "engine/render/RepeatWrap.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr long kMaxTiles = 4096;

// A triangle clipped by four tile edges has at most seven corners.
using Polygon = std::array<Vertex, 10>;

uint8_t LerpByte(uint8_t a, uint8_t b, float t) {
  return static_cast<uint8_t>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t));
}

Vertex LerpVertex(const Vertex& a, const Vertex& b, float t) {
  Color32 c{LerpByte(a.color.r, b.color.r, t), LerpByte(a.color.g, b.color.g, t), LerpByte(a.color.b, b.color.b, t),
            LerpByte(a.color.a, b.color.a, t)};
  return {Vec2::Lerp(a.position, b.position, t), c, Vec2::Lerp(a.uv, b.uv, t)};
}

// Keeps the part of the polygon where sign * (uv[axis] - edge) >= 0 (Sutherland-Hodgman).
int ClipPolygon(const Polygon& in, int count, int axis, float edge, float sign, Polygon& out) {
  // Signed distance from the edge, zero or positive on the side that is kept.
  auto inside = [&](const Vertex& v) { return sign * ((axis == 0 ? v.uv.x : v.uv.y) - edge); };
  int written = 0;
  for (int i = 0; i < count; ++i) {
    const Vertex& a = in[i];
    const Vertex& b = in[(i + 1) % count];
    float da = inside(a), db = inside(b);
    if (da >= 0) out[written++] = a;
    // The edge crosses the line, so the distances differ and the division is defined: da = 0.5 and
    // db = -1.5 cut at t = 0.25.
    if ((da >= 0) != (db >= 0)) out[written++] = LerpVertex(a, b, da / (da - db));
  }
  return written;
}

void EmitPiece(const Polygon& polygon, int count, Vec2 tile, std::vector<Vertex>& outVertices,
               std::vector<int>& outIndices) {
  int base = static_cast<int>(outVertices.size());
  for (int i = 0; i < count; ++i) {
    Vertex v = polygon[i];
    // Clamping absorbs rounding at the cuts and also flattens triangles that span too many tiles.
    v.uv = {std::clamp(v.uv.x - tile.x, 0.f, 1.f), std::clamp(v.uv.y - tile.y, 0.f, 1.f)};
    outVertices.push_back(v);
  }
  // Clipping a triangle leaves a convex polygon, so a fan from its first corner fills it: 5
  // corners give 3 triangles.
  for (int i = 1; i + 1 < count; ++i) outIndices.insert(outIndices.end(), {base, base + i, base + i + 1});
}

void WrapTriangle(const Vertex& a, const Vertex& b, const Vertex& c, std::vector<Vertex>& outVertices,
                  std::vector<int>& outIndices) {
  float u0 = std::min({a.uv.x, b.uv.x, c.uv.x}), u1 = std::max({a.uv.x, b.uv.x, c.uv.x});
  float v0 = std::min({a.uv.y, b.uv.y, c.uv.y}), v1 = std::max({a.uv.y, b.uv.y, c.uv.y});
  float firstU = std::floor(u0), firstV = std::floor(v0);
  // A maximum exactly on a tile line does not open the next tile: u from 0 to 1 stays in tile 0,
  // while 0.5 to 2.5 covers tiles 0 to 2. The outer max handles a constant u of 1, where ceil - 1
  // would fall below firstU.
  float lastU = std::max(firstU, std::ceil(u1) - 1), lastV = std::max(firstV, std::ceil(v1) - 1);
  Polygon triangle{a, b, c};
  double tiles = (static_cast<double>(lastU) - firstU + 1) * (static_cast<double>(lastV) - firstV + 1);
  // Written as a negation so that a NaN count also takes this path instead of reaching the loops.
  if (!(tiles <= kMaxTiles)) {
    EmitPiece(triangle, 3, {firstU, firstV}, outVertices, outIndices);
    return;
  }
  if (tiles == 1) {
    EmitPiece(triangle, 3, {firstU, firstV}, outVertices, outIndices);
    return;
  }
  Polygon p1, p2;
  for (float tu = firstU; tu <= lastU; ++tu)
    for (float tv = firstV; tv <= lastV; ++tv) {
      // The four cuts alternate between p1 and p2, because ClipPolygon still reads its input while
      // writing its output.
      int n = ClipPolygon(triangle, 3, 0, tu, 1, p1);
      n = ClipPolygon(p1, n, 0, tu + 1, -1, p2);
      n = ClipPolygon(p2, n, 1, tv, 1, p1);
      n = ClipPolygon(p1, n, 1, tv + 1, -1, p2);
      // Tiles come from the uv bounding box, so the triangle may miss some of them and leave fewer
      // than 3 corners.
      if (n >= 3) EmitPiece(p2, n, {tu, tv}, outVertices, outIndices);
    }
}

}  // namespace

void WrapRepeatingUv(std::span<const Vertex> vertices, std::span<const int> indices, std::vector<Vertex>& outVertices,
                     std::vector<int>& outIndices) {
  const int count = static_cast<int>(vertices.size());
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    int a = indices[t], b = indices[t + 1], c = indices[t + 2];
    if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
    WrapTriangle(vertices[a], vertices[b], vertices[c], outVertices, outIndices);
  }
}

}  // namespace engine
