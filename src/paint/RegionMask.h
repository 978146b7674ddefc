#pragma once
// A set of canvas texels, one bit each, packed in 64-bit words row by row (row 0 at the
// bottom, bit x % 64 of word x / 64). Region masks, the fillable set of the outline picture
// and the background mask are all RegionMasks. Bits past the width stay zero, so word scans
// never see texels outside the canvas. bounds() is the smallest rectangle holding every set
// texel; Clear() costs only the rows inside it.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace Plumwick {

class RegionMask {
 public:
  static constexpr int kWordBits = 64;

  RegionMask() = default;
  RegionMask(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  int wordsPerRow() const { return words_; }
  bool empty() const { return maxY_ < minY_; }
  engine::RectInt bounds() const;
  size_t Count() const;

  // The white test: true where the mask is opaque white; false outside the canvas.
  bool CheckPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    return (row(y)[x / kWordBits] >> (x % kWordBits)) & 1u;
  }
  void Set(int x, int y);
  // Sets x0..x1 inclusive of row y; the caller keeps them inside the row.
  void SetSpan(int y, int x0, int x1);
  void Clear();

  // First and last set texel of row y within x0..x1; false when there is none.
  bool FindSpan(int y, int& x0, int& x1) const;

  const uint64_t* row(int y) const { return bits_.data() + static_cast<size_t>(y) * words_; }
  // Bits lo..hi (0..63, inclusive) of one word.
  static uint64_t BitRange(int lo, int hi) {
    uint64_t upTo = hi == kWordBits - 1 ? ~uint64_t{0} : (uint64_t{1} << (hi + 1)) - 1;
    return upTo & (~uint64_t{0} << lo);
  }

 private:
  uint64_t* mutableRow(int y) { return bits_.data() + static_cast<size_t>(y) * words_; }
  void Include(int y, int x0, int x1);

  int width_ = 0, height_ = 0, words_ = 0;
  std::vector<uint64_t> bits_;
  int minX_ = 0, minY_ = 0, maxX_ = -1, maxY_ = -1;
};

// Strokes search every row they cover: this inlines into them.
inline bool RegionMask::FindSpan(int y, int& x0, int& x1) const {
  x0 = std::max(x0, 0), x1 = std::min(x1, width_ - 1);
  if (x0 > x1 || y < minY_ || y > maxY_) return false;
  const uint64_t* r = row(y);
  int w0 = x0 / kWordBits, w1 = x1 / kWordBits;
  int first = -1;
  for (int w = w0; w <= w1 && first < 0; ++w) {
    uint64_t bits = r[w];
    if (w == w0) bits &= ~uint64_t{0} << (x0 % kWordBits);
    if (w == w1) bits &= BitRange(0, x1 % kWordBits);
    if (bits) first = w * kWordBits + std::countr_zero(bits);
  }
  if (first < 0) return false;
  for (int w = w1;; --w) {
    uint64_t bits = r[w];
    if (w == w1) bits &= BitRange(0, x1 % kWordBits);
    if (bits) {
      x1 = w * kWordBits + (kWordBits - 1 - std::countl_zero(bits));
      break;
    }
  }
  x0 = first;
  return true;
}

}  // namespace Plumwick
