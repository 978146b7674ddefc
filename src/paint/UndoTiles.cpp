/*
 * Keeps old copies of the layer's tiles so that strokes can be taken back. SaveUndo opens an empty
 * snapshot, Touch copies into the newest one the tiles about to change, and Undo writes those
 * copies back over the layer. Painting goes straight into the shared layer, so Touch has to come
 * before the write; afterwards the old texels are gone.
 */
#include "paint/UndoTiles.h"

#include <algorithm>
#include <cstring>

namespace Plumwick {

namespace {
// A saved tile takes the full 256 texels even where the layer's edge cuts it off, so the i-th
// saved tile starts at i * 256.
constexpr int kTileTexels = UndoTiles::kTileSize * UndoTiles::kTileSize;
}  // namespace

// The tile counts round up: a width of 100 gives 115 / 16 = 7 columns, the last one 4 texels wide.
UndoTiles::UndoTiles(engine::Image& layer)
    : layer_(layer), tilesX_((layer.width() + kTileSize - 1) / kTileSize),
      tilesY_((layer.height() + kTileSize - 1) / kTileSize) {}

void UndoTiles::SaveUndo() {
  if (!snapshots_.empty()) {
    // The previous snapshot is complete: keep no spare room in it.
    snapshots_.back().tiles.shrink_to_fit();
    snapshots_.back().texels.shrink_to_fit();
  }
  if (UndoCount() >= kCapacity) snapshots_.pop_front();
  // The reference survives the pop_front calls in KeepWithinBudget: a deque leaves its other
  // elements in place, and the newest snapshot is never dropped.
  Snapshot& snapshot = snapshots_.emplace_back();
  KeepWithinBudget(0);
  snapshot.saved.assign((static_cast<size_t>(tilesX_) * tilesY_ + 63) / 64, 0);
}

void UndoTiles::Touch(engine::RectInt rect) {
  if (snapshots_.empty() || rect.empty()) return;
  int x0 = std::max(rect.x, 0), y0 = std::max(rect.y, 0);
  int x1 = std::min(rect.xMax(), layer_.width()) - 1, y1 = std::min(rect.yMax(), layer_.height()) - 1;
  if (x1 < x0 || y1 < y0) return;
  Snapshot& snapshot = snapshots_.back();
  for (int ty = y0 / kTileSize; ty <= y1 / kTileSize; ++ty)
    for (int tx = x0 / kTileSize; tx <= x1 / kTileSize; ++tx) {
      int tile = tx + ty * tilesX_;
      // Tile 70 is bit 6 of word 1.
      uint64_t bit = uint64_t{1} << (tile % 64);
      // The first copy holds the old picture; a second one would save texels that this stroke has
      // already painted.
      if (snapshot.saved[tile / 64] & bit) continue;
      snapshot.saved[tile / 64] |= bit;
      SaveTile(snapshot, tile);
    }
}

engine::RectInt UndoTiles::TileRect(int tile) const {
  int x = tile % tilesX_ * kTileSize, y = tile / tilesX_ * kTileSize;
  return {x, y, std::min(kTileSize, layer_.width() - x), std::min(kTileSize, layer_.height() - y)};
}

void UndoTiles::SaveTile(Snapshot& snapshot, int tile) {
  engine::RectInt r = TileRect(tile);
  snapshot.tiles.push_back(tile);
  size_t at = snapshot.texels.size();
  if (at + kTileTexels > snapshot.texels.capacity()) {
    // Grows as a vector does, but never past every tile of the layer: a stroke over the
    // whole canvas holds one canvas, not up to two.
    const size_t all = static_cast<size_t>(tilesX_) * tilesY_ * kTileTexels;
    const size_t grown = std::min(all, std::max(2 * snapshot.texels.capacity(), at + kTileTexels));
    // Makes room before allocating and asks only for the growth, as the present capacity is
    // already in the sum.
    KeepWithinBudget((grown - snapshot.texels.capacity()) * sizeof(engine::Color32));
    snapshot.texels.reserve(grown);
  }
  snapshot.texels.resize(at + kTileTexels);
  for (int y = 0; y < r.height; ++y)
    std::memcpy(&snapshot.texels[at + static_cast<size_t>(y) * kTileSize], layer_.row(r.y + y) + r.x,
                sizeof(engine::Color32) * r.width);
}

engine::RectInt UndoTiles::Undo() {
  if (snapshots_.empty()) return {};
  const Snapshot& snapshot = snapshots_.back();
  engine::RectInt changed;
  for (size_t i = 0; i < snapshot.tiles.size(); ++i) {
    engine::RectInt r = TileRect(snapshot.tiles[i]);
    for (int y = 0; y < r.height; ++y)
      std::memcpy(layer_.row(r.y + y) + r.x, &snapshot.texels[i * kTileTexels + static_cast<size_t>(y) * kTileSize],
                  sizeof(engine::Color32) * r.width);
    // Whole tiles are joined, so the result can be larger than the area painted.
    changed = engine::RectInt::Union(changed, r);
  }
  snapshots_.pop_back();
  return changed;
}

void UndoTiles::Clear() { snapshots_.clear(); }

size_t UndoTiles::BytesOf(const Snapshot& s) {
  return s.texels.capacity() * sizeof(engine::Color32) + s.tiles.capacity() * sizeof(int32_t) +
         s.saved.capacity() * sizeof(uint64_t);
}

size_t UndoTiles::SnapshotBytes() const {
  size_t bytes = 0;
  for (const Snapshot& s : snapshots_) bytes += BytesOf(s);
  return bytes;
}

void UndoTiles::KeepWithinBudget(size_t room) {
  while (UndoCount() > kMinKept && SnapshotBytes() + room > kBudgetBytes) snapshots_.pop_front();
}

}  // namespace Plumwick
