/*
 * Grows a region row by row from a seed. FillMask marks and queues the seed's run, then takes
 * queued runs and scans the rows above and below for open runs, which are marked and queued in
 * turn. A run is marked before it is queued, and OpenWord treats marked texels as closed, so no
 * texel is queued twice and the loop ends.
 */
#include "paint/RegionFill.h"

#include <bit>

#include "paint/Texel.h"

namespace Plumwick {

namespace {
constexpr int kBits = RegionMask::kWordBits;
}  // namespace

RegionFill::RegionFill(const OutlinePicture& outline)
    : outline_(outline), mask_(outline.width(), outline.height()) {}

const RegionMask& RegionFill::FillMask(engine::Vec2 position) {
  mask_.Clear();
  ranges.clear();
  if (mask_.width() == 0 || mask_.height() == 0) return mask_;
  engine::Vec2Int seed = HeldTexel(position, mask_.width(), mask_.height());
  if (seed.x == 0)
    FillFromColumnZero(seed.y);
  else
    LinearFill(seed.x, seed.y);
  // Spans are taken last in, first out: the finished mask does not depend on the order.
  while (!ranges.empty()) {
    FloodFillRange range = ranges.back();
    ranges.pop_back();
    if (range.Y > 0) ScanRow(range, range.Y - 1);
    if (range.Y < mask_.height() - 1) ScanRow(range, range.Y + 1);
  }
  return mask_;
}

// Marks the vertical run of column 0 itself, because OpenWord hides that column from the
// horizontal scans, then seeds each of its rows at column 1.
void RegionFill::FillFromColumnZero(int y) {
  const RegionMask& fillable = outline_.fillable();
  if (!fillable.CheckPixel(0, y)) return;
  int low = y, high = y;
  while (low > 0 && fillable.CheckPixel(0, low - 1)) --low;
  while (high < mask_.height() - 1 && fillable.CheckPixel(0, high + 1)) ++high;
  for (int row = low; row <= high; ++row) mask_.SetSpan(row, 0, 0);
  if (mask_.width() == 1) return;
  for (int row = low; row <= high; ++row) LinearFill(1, row);
}

void RegionFill::LinearFill(int x, int y) {
  if (!IsOpen(x, y)) return;
  FloodFillRange range{RunStart(x, y), RunEnd(x, y), y};
  mask_.SetSpan(y, range.StartX, range.EndX);
  ranges.push_back(range);
}

void RegionFill::ScanRow(const FloodFillRange& range, int y) {
  for (int x = range.StartX; x <= range.EndX;) {
    x = NextOpen(x, range.EndX, y);
    if (x < 0) return;
    // Inside the range an open texel follows a closed one; only the first may run on leftward.
    FloodFillRange run{x == range.StartX ? RunStart(x, y) : x, RunEnd(x, y), y};
    mask_.SetSpan(y, run.StartX, run.EndX);
    ranges.push_back(run);
    // Texel EndX + 1 is closed or past the row, so it is skipped: for range 5..20 over open runs
    // 2..8 and 12..30, x goes 5, 10, 12, 32.
    x = run.EndX + 2;
  }
}

int RegionFill::RunStart(int x, int y) const {
  // Column 0 is never open, so the search stops in word 0 at the latest.
  int k = x / kBits;
  // Keeps only closed texels left of x. With 60..70 open and x = 70, word 1 has none below bit 6,
  // word 0 has its highest at bit 59, and the result is 60.
  uint64_t closed = ~OpenWord(y, k) & ((uint64_t{1} << (x % kBits)) - 1);
  while (closed == 0) closed = ~OpenWord(y, --k);
  return k * kBits + (kBits - std::countl_zero(closed));
}

int RegionFill::RunEnd(int x, int y) const {
  int k = x / kBits;
  // Bits past the width are never fillable, so they count as closed and end a run in a partly used
  // last word.
  uint64_t closed = ~OpenWord(y, k) & (~uint64_t{0} << (x % kBits));
  while (closed == 0) {
    if (++k == mask_.wordsPerRow()) return mask_.width() - 1;
    closed = ~OpenWord(y, k);
  }
  return k * kBits + std::countr_zero(closed) - 1;
}

int RegionFill::NextOpen(int x, int limit, int y) const {
  int k = x / kBits;
  uint64_t open = OpenWord(y, k) & (~uint64_t{0} << (x % kBits));
  while (open == 0) {
    if (++k * kBits > limit) return -1;
    open = OpenWord(y, k);
  }
  int found = k * kBits + std::countr_zero(open);
  // The last word may hold open bits beyond limit, which do not count.
  return found <= limit ? found : -1;
}

}  // namespace Plumwick
