/*
 * Renders a group's pieces into an off-screen texture and reuses it for as long as a hash of its
 * inputs stays the same. Prepare finds the visible area, compares signatures, calls Redraw on a
 * difference and sets the quad that shows the result. When Prepare returns false, the picture,
 * area and quad keep their earlier values, so use them only after true.
 */
#include "engine/ui/DrawCache.h"

#include <cstring>

#include "engine/render/Texture.h"

namespace engine::ui {
namespace {

constexpr uint64_t kPrime = 1099511628211ULL;

// FNV-1a over 32-bit words (every hashed type is a whole number of them).
void Mix(uint64_t& h, const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i + 4 <= size; i += 4) {
    uint32_t word;
    std::memcpy(&word, bytes + i, 4);
    h = (h ^ word) * kPrime;
  }
}

// Hashes the raw bytes of the value, so a type with padding would give unstable results.
template <typename T>
void MixValue(uint64_t& h, const T& value) {
  Mix(h, &value, sizeof value);
}

}  // namespace

bool DrawCache::Prepare(RenderDevice& device, std::span<const Piece> pieces, const RectInt* clip) {
  if (pieces.empty()) return false;
  RectInt area;
  for (const Piece& p : pieces) {
    if (p.texture && p.texture->isRenderTarget()) return false;
    area = RectInt::Union(area, RectInt::Covering(p.bounds));
  }
  const Vec2Int size = device.targetSize();
  // Only visible pixels are kept: bounds from x = -20 to 80 shrink to 0 to 80.
  area = RectInt::Intersect(area, {0, 0, size.x, size.y});
  if (clip) area = RectInt::Intersect(area, *clip);
  if (area.empty()) return false;
  const uint64_t signature = Signature(pieces, area);
  // Redraw reads area_ for its size and offset, so the area must be stored before the call.
  if (!picture_ || signature != signature_ || !(area == area_)) {
    area_ = area;
    signature_ = signature;
    Redraw(device, pieces);
  }
  const float x0 = static_cast<float>(area_.x), y0 = static_cast<float>(area_.y);
  const float x1 = static_cast<float>(area_.xMax()), y1 = static_cast<float>(area_.yMax());
  // The corner order matches kQuadIndices, whose two triangles share the diagonal from corner 0 to
  // corner 2.
  quad_[0] = {{x0, y0}, {255, 255, 255, 255}, {0, 0}};
  quad_[1] = {{x0, y1}, {255, 255, 255, 255}, {0, 1}};
  quad_[2] = {{x1, y1}, {255, 255, 255, 255}, {1, 1}};
  quad_[3] = {{x1, y0}, {255, 255, 255, 255}, {1, 0}};
  return true;
}

Rect DrawCache::bounds() const {
  return {static_cast<float>(area_.x), static_cast<float>(area_.y), static_cast<float>(area_.width),
          static_cast<float>(area_.height)};
}

uint64_t DrawCache::Signature(std::span<const Piece> pieces, const RectInt& area) const {
  uint64_t h = 14695981039346656037ULL;
  MixValue(h, area);
  for (const Piece& p : pieces) {
    MixValue(h, p.texture);
    // The version catches new texels behind an unchanged pointer.
    MixValue(h, p.texture ? p.texture->version() : 0UL);
    MixValue(h, static_cast<int>(p.texture ? p.texture->filterMode : FilterMode::Point));
    MixValue(h, static_cast<int>(p.blend));
    Mix(h, p.geometry.vertices.data(), p.geometry.vertices.size_bytes());
    Mix(h, p.geometry.indices.data(), p.geometry.indices.size_bytes());
  }
  return h;
}

// The pieces into the picture, moved so that the area's corner is its origin: each lands on
// the same pixels as on the target.
void DrawCache::Redraw(RenderDevice& device, std::span<const Piece> pieces) {
  // The size must match exactly, since the quad maps the full 0 to 1 texture range onto the area.
  if (!picture_ || picture_->width() != area_.width || picture_->height() != area_.height)
    picture_ = std::make_unique<Texture>(area_.width, area_.height, true);
  picture_->filterMode = FilterMode::Point;
  Texture* previous = device.target();
  device.SetTarget(picture_.get());
  // The clip is in target pixels, which do not apply here; the area was already cut to it.
  device.SetClip(nullptr);
  device.Clear(Color::clear());
  const Vec2 offset{static_cast<float>(area_.x), static_cast<float>(area_.y)};
  for (const Piece& p : pieces) {
    moved_.assign(p.geometry.vertices.begin(), p.geometry.vertices.end());
    // Works on a copy, leaving the caller's vertices alone. With the area at (100, 40), a vertex
    // at (130, 50) lands on (30, 10).
    for (Vertex& v : moved_) v.position = v.position - offset;
    device.DrawGeometry(p.texture, moved_, p.geometry.indices, p.blend);
  }
  device.SetTarget(previous);
}

}  // namespace engine::ui
