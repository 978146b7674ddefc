/*
 * Grows a region from a press by runs within rows. FillMask sets the box, clears the marks and
 * lays a first run from the seed; LinearFill marks a run and queues it, and the queue loop starts
 * new runs from unmarked fillable texels just below and above. The marks and the queue live in the
 * object and are cleared at the start of a fill, so one object can serve many presses.
 */
#pragma once
// Test oracle: the queue-linear scan-line fill written out plainly, step by step, over flat
// per-texel arrays, with the press held inside the canvas the way the app holds it. The fast
// region fill must give exactly its mask.
#include <deque>
#include <vector>

#include "engine/render/Image.h"
#include "paint/FloodFillRange.h"
#include "paint/PaintData.h"
#include "paint/Texel.h"

namespace painttest {

class QueueLinearFill {
 public:
  QueueLinearFill(const engine::Image& origiPixels, float tollerance)
      : _OrigiPixels(origiPixels), _Tollerance(tollerance), W(origiPixels.width()), H(origiPixels.height()) {}

  // White texels of the finished mask, as flags.
  std::vector<bool> FillMask(engine::Vec2 from, engine::Vec2 to) {
    // The radius W * H is at least as long as either side, so the box does not cut the region
    // short.
    data.SetData(from, to, static_cast<float>(W * H), {static_cast<float>(W), static_cast<float>(H)});
    ranges.clear();
    _MaskPixels.assign(static_cast<size_t>(W) * H, engine::Color32{});
    boolPixels.assign(static_cast<size_t>(W) * H, false);
    engine::Vec2Int seed = Plumwick::HeldTexel(from, W, H);
    LinearFill(seed.x, seed.y);
    while (!ranges.empty()) {
      Plumwick::FloodFillRange range = ranges.front();
      ranges.pop_front();
      for (int i = range.StartX; i <= range.EndX; ++i) {
        int below = i + (range.Y - 1) * W, above = i + (range.Y + 1) * W;
        // The row check has to come first: on row 0 the index below is negative.
        if (range.Y > data.stY && !boolPixels[below] && CheckPixel(below)) LinearFill(i, range.Y - 1);
        if (range.Y < data.endY - 1 && !boolPixels[above] && CheckPixel(above)) LinearFill(i, range.Y + 1);
      }
    }
    std::vector<bool> white(_MaskPixels.size());
    for (size_t i = 0; i < white.size(); ++i) white[i] = _MaskPixels[i] == engine::Color32{255, 255, 255, 255};
    return white;
  }

 private:
  bool CheckPixel(int i) const {
    engine::Color32 c = _OrigiPixels.pixels()[i];
    return !(c.r < _Tollerance && c.g < _Tollerance && c.b < _Tollerance);
  }
  void Mark(int k) {
    if (boolPixels[k]) return;
    boolPixels[k] = true;
    _MaskPixels[k] = {255, 255, 255, 255};
  }
  bool Stops(int index) const { return index < 0 || index >= W * H || !CheckPixel(index); }

  void LinearFill(int x, int y) {
    int lFillLoc = x;
    for (;;) {
      int index = y * W + lFillLoc;
      if (Stops(index)) break;
      Mark(index);
      --lFillLoc;
      // Column stX is left out of a run coming from its right: from x = 1 with stX = 0, texel 1 is
      // marked, lFillLoc becomes 0 and the run ends. A seed in column 0 is still marked, because
      // this check follows Mark.
      if (lFillLoc <= data.stX || boolPixels[index - 1] || !CheckPixel(index - 1)) break;
    }
    ++lFillLoc;
    int rFillLoc = x;
    for (;;) {
      int index = y * W + rFillLoc;
      if (Stops(index)) break;
      Mark(index);
      ++rFillLoc;
      if (rFillLoc >= data.endX || boolPixels[index + 1] || !CheckPixel(index + 1)) break;
    }
    --rFillLoc;
    // If x itself is an outline texel, the range is x + 1 to x - 1, which the queue loop passes
    // over.
    ranges.push_back({lFillLoc, rFillLoc, y});
  }

  const engine::Image& _OrigiPixels;
  float _Tollerance;
  int W, H;
  Plumwick::PaintData data;
  std::deque<Plumwick::FloodFillRange> ranges;
  std::vector<engine::Color32> _MaskPixels;
  std::vector<bool> boolPixels;
};

}  // namespace painttest
