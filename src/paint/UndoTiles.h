#pragma once
// Undo snapshots of the paint layer, copy-on-write: a snapshot holds only the tiles
// (16 x 16 texels) that changed after it was taken, saved the first time a stroke touches
// them. Restoring it gives exactly the layer as it was when it was taken.
// Lifecycle: SaveUndo() at every press, before it draws; Touch(rect) before texels of rect
// change (StrokeCover does this row by row); Undo() restores and drops the latest snapshot;
// Clear() drops them all. At most kCapacity snapshots are kept, holding at most kBudgetBytes
// between them (a big fill holds up to a canvas, and a long session of them would otherwise
// keep ten): the oldest goes first, but the latest kMinKept always stay, however big.
// Texels changed while no snapshot exists are not recorded.
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace Plumwick {

class UndoTiles {
 public:
  static constexpr int kTileSize = 16;
  static constexpr int kCapacity = 10;
  static constexpr size_t kBudgetBytes = size_t{16} << 20;  // about four phone canvases
  static constexpr int kMinKept = 3;                         // a few steps back, even on a tablet

  // The layer must outlive the store and keep its size.
  explicit UndoTiles(engine::Image& layer);
  UndoTiles(const UndoTiles&) = delete;
  UndoTiles& operator=(const UndoTiles&) = delete;

  // `SaveUndo`: a snapshot of the layer as it is now.
  void SaveUndo();
  void Touch(engine::RectInt rect);
  // `Undo`: puts the latest snapshot back and drops it. Returns the rectangle that changed,
  // empty when there was no snapshot.
  engine::RectInt Undo();
  void Clear();

  int UndoCount() const { return static_cast<int>(snapshots_.size()); }
  // Bytes the snapshots hold (saved texels, their tile lists and spare room).
  size_t SnapshotBytes() const;

 private:
  struct Snapshot {
    std::vector<uint64_t> saved;  // one bit per tile
    std::vector<int32_t> tiles;   // saved tiles, in the order of their texels below
    std::vector<engine::Color32> texels;
  };

  engine::RectInt TileRect(int tile) const;
  // Drops the oldest snapshots, never the latest kMinKept, until all hold no more than the
  // budget less `room`.
  void KeepWithinBudget(size_t room);
  static size_t BytesOf(const Snapshot& snapshot);
  void SaveTile(Snapshot& snapshot, int tile);

  engine::Image& layer_;
  int tilesX_, tilesY_;
  std::deque<Snapshot> snapshots_;
};

}  // namespace Plumwick
