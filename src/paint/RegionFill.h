#pragma once
// The region fill: for a press, the mask of every texel connected to it (4-connected) without
// crossing the outline. Built once per scene after the outline picture is captured; each
// FillMask replaces the mask in place, so mask() is the region of the latest new fill
// (`_FinalTex`). The result is exactly that of the queue-linear scan-line fill bounded by the
// whole canvas, quirk included: a leftward scan never steps into column 0, so column 0 joins
// the region only in the unbroken run of fillable texels above and below a press made in it.
// Work is on bit-packed sets (the outline's fillable set, the mask as the visited set), a run
// of 64 texels per word; clearing costs only the previous region's rows; nothing is allocated
// once the range queue has grown to the picture's needs.
#include <vector>

#include "engine/core/Math.h"
#include "paint/FloodFillRange.h"
#include "paint/OutlinePicture.h"
#include "paint/RegionMask.h"

namespace Plumwick {

class RegionFill {
 public:
  // The outline must outlive the fill.
  explicit RegionFill(const OutlinePicture& outline);
  RegionFill(const RegionFill&) = delete;
  RegionFill& operator=(const RegionFill&) = delete;

  // New mask for a press at position (texel units, held inside the canvas). A press on an
  // outline texel gives an empty mask.
  const RegionMask& FillMask(engine::Vec2 position);
  const RegionMask& mask() const { return mask_; }

 private:
  void FillFromColumnZero(int y);
  // Marks the open run through (x, y) and enqueues it.
  void LinearFill(int x, int y);
  // LinearFill for every open run of row y that touches the columns of range.
  void ScanRow(const FloodFillRange& range, int y);
  // Texels of word k of row y that are fillable, not yet in the mask and not in column 0.
  uint64_t OpenWord(int y, int k) const {
    return outline_.fillable().row(y)[k] & ~mask_.row(y)[k] & (k == 0 ? ~uint64_t{1} : ~uint64_t{0});
  }
  bool IsOpen(int x, int y) const { return (OpenWord(y, x / 64) >> (x % 64)) & 1u; }
  int RunStart(int x, int y) const;
  int RunEnd(int x, int y) const;
  int NextOpen(int x, int limit, int y) const;

  const OutlinePicture& outline_;
  RegionMask mask_;
  std::vector<FloodFillRange> ranges;
};

}  // namespace Plumwick
