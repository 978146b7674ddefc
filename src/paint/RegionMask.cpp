/*
 * Keeps a packed bit set and its bounding rectangle in step. Set and SetSpan both end in Include,
 * which widens the bounds, and Clear zeroes only the rows within them, so a write that skipped
 * Include could leave bits behind.
 */
#include "paint/RegionMask.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace Plumwick {

RegionMask::RegionMask(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      words_((width_ + kWordBits - 1) / kWordBits),
      bits_(static_cast<size_t>(words_) * height_, 0) {}

engine::RectInt RegionMask::bounds() const {
  if (empty()) return {};
  return {minX_, minY_, maxX_ - minX_ + 1, maxY_ - minY_ + 1};
}

size_t RegionMask::Count() const {
  size_t n = 0;
  for (uint64_t w : bits_) n += static_cast<size_t>(std::popcount(w));
  return n;
}

void RegionMask::Include(int y, int x0, int x1) {
  if (empty()) {
    // The first span replaces the bounds; a minimum taken with the empty state's 0 would stick at
    // 0.
    minX_ = x0, maxX_ = x1, minY_ = maxY_ = y;
    return;
  }
  minX_ = std::min(minX_, x0), maxX_ = std::max(maxX_, x1);
  minY_ = std::min(minY_, y), maxY_ = std::max(maxY_, y);
}

void RegionMask::Set(int x, int y) {
  mutableRow(y)[x / kWordBits] |= uint64_t{1} << (x % kWordBits);
  Include(y, x, x);
}

void RegionMask::SetSpan(int y, int x0, int x1) {
  uint64_t* r = mutableRow(y);
  int w0 = x0 / kWordBits, w1 = x1 / kWordBits;
  if (w0 == w1) {
    r[w0] |= BitRange(x0 % kWordBits, x1 % kWordBits);
  } else {
    // For 60..130 this sets bits 60..63 of word 0, all of word 1 and bits 0..2 of word 2.
    r[w0] |= BitRange(x0 % kWordBits, kWordBits - 1);
    std::fill(r + w0 + 1, r + w1, ~uint64_t{0});
    r[w1] |= BitRange(0, x1 % kWordBits);
  }
  Include(y, x0, x1);
}

void RegionMask::Clear() {
  if (empty()) return;
  std::memset(mutableRow(minY_), 0, sizeof(uint64_t) * words_ * (maxY_ - minY_ + 1));
  minX_ = minY_ = 0, maxX_ = maxY_ = -1;
}

}  // namespace Plumwick
