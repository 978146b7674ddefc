/*
 * Checks which texels a stroke segment may touch. ScannedSpans walks the segment's box row by row
 * from the press, and its spans are compared with the rectangle that CoveredBox computes. The
 * later tests paint through StrokeCover::Line with a mask from RegionFill bound to the material,
 * then compare the layer with its starting picture to tie the painted texels to the box, the
 * returned dirty rectangle and the region.
 */
#include "paint/StrokeCover.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <tuple>
#include <vector>

#include "paint/PaintPictures.h"
#include "paint/RegionFill.h"
#include "paint/Texel.h"

namespace {

using engine::RectInt;
using engine::Vec2;
using Plumwick::PaintData;
using Plumwick::StrokeCover;

// The row scans of a segment written out plainly over a W x H flag array: the spans they
// draw, as (row, first column, last column) clamped to the canvas.
std::set<std::tuple<int, int, int>> ScannedSpans(const PaintData& data, int W, int H) {
  std::vector<bool> PixelState(static_cast<size_t>(W) * H, false);
  std::vector<Plumwick::FloodFillRange> ranges;
  std::set<std::tuple<int, int, int>> spans;
  auto FillLine = [&](int x, int y) {
    int l = x, r = x;
    for (int c = x;; --c) {
      int index = y * W + c;
      if (index < 0 || index >= W * H) break;
      PixelState[index] = true;
      l = c - 1;
      // l ends one column left of the last flag set. The box check stands before the look at index
      // - 1, which keeps that index in the same row.
      if (data.stX >= l || PixelState[index - 1]) break;
    }
    for (int c = x;; ++c) {
      int index = y * W + c;
      if (index < 0 || index >= W * H) break;
      PixelState[index] = true;
      r = c + 1;
      if (data.endX <= r || PixelState[index + 1]) break;
    }
    // The drawn span includes column l although this run did not flag it: with stX = 10 and a
    // start at 20, texels 20 to 11 are flagged, l is 10, and the span begins at 10. A start in
    // column 0 gives l = -1, hence the clamp.
    int first = std::max(l, 0), last = std::min(r - 1, W - 1);
    if (first <= last) spans.insert({y, first, last});
    ranges.push_back({l + 1, r - 1, y});
  };
  engine::Vec2Int start = Plumwick::HeldTexel(data.from, W, H);
  FillLine(start.x, start.y);
  for (size_t next = 0; next < ranges.size(); ++next) {
    // A copy, because FillLine appends to ranges and may move its storage.
    Plumwick::FloodFillRange range = ranges[next];
    for (int i = range.StartX; i <= range.EndX; ++i) {
      if (range.Y > data.stY && !PixelState[i + (range.Y - 1) * W]) FillLine(i, range.Y - 1);
      if (range.Y < data.endY - 1 && !PixelState[i + (range.Y + 1) * W]) FillLine(i, range.Y + 1);
    }
  }
  return spans;
}

TEST(StrokeCover, BoxIsWhatTheRowScansCover) {
  const int W = 90, H = 70;
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> x(-5.f, W + 5.f), y(-5.f, H + 5.f), rad(1.f, 40.f);
  for (int i = 0; i < 300; ++i) {
    Vec2 from = {x(rng), y(rng)}, to = {x(rng), y(rng)};
    // The start is held on the canvas, as the scan begins at its texel; the end may lie up to 5
    // outside.
    from = {std::clamp(from.x, 0.f, float(W)), std::clamp(from.y, 0.f, float(H))};
    PaintData data;
    data.SetData(from, to, rad(rng), {float(W), float(H)});
    SCOPED_TRACE(testing::Message() << "from (" << from.x << ", " << from.y << ") to (" << to.x << ", " << to.y
                                    << ") rad " << data.rad);
    RectInt box = StrokeCover::CoveredBox(data, W, H);
    std::set<std::tuple<int, int, int>> expected;
    // One span per row, running the full width of the box: a gap, a second span or a stray row
    // makes the sets differ.
    for (int row = box.y; row < box.yMax(); ++row) expected.insert({row, box.x, box.xMax() - 1});
    ASSERT_EQ(ScannedSpans(data, W, H), expected);
  }
}

TEST(StrokeCover, BoxIsClampedAtCanvasEdges) {
  PaintData data;
  // On x the segment spans -20 to 3, widened by 15 to -35 and 18, and the left side is clamped to
  // 0; on y it spans 2 to 95, widened to -13 and 110, and clamped to 0 and 60.
  data.SetData({3, 2}, {-20, 95}, 15, {80, 60});
  EXPECT_EQ(data.stX, 0);
  EXPECT_EQ(data.stY, 0);
  EXPECT_EQ(data.endX, 18);
  EXPECT_EQ(data.endY, 60);
  EXPECT_EQ(StrokeCover::CoveredBox(data, 80, 60), (RectInt{0, 0, 18, 60}));

  // Strokes hanging off every side touch only canvas texels inside their box.
  engine::Image paper(80, 60, painttest::kPaper);
  Plumwick::OutlinePicture outline(paper, painttest::kTolerance);
  Plumwick::RegionFill fill(outline);
  const Plumwick::RegionMask& mask = fill.FillMask({40, 30});
  Plumwick::StrokeMaterial material;
  material.SetTexture("_MaskTex", &mask);
  material.SetColor("_Color", {1, 0, 0, 1});
  material.SetFloat("_PlayMode", 1);
  const Vec2 strokes[][2] = {{{0, 0}, {-30, -30}}, {{80, 60}, {120, 90}}, {{79.5f, 1}, {79.5f, 58}}, {{1, 59}, {70, 70}}};
  for (const auto& stroke : strokes) {
    engine::Image layer = paper;
    StrokeCover cover(layer, material);
    RectInt dirty = cover.Line(stroke[0], stroke[1], 12);
    RectInt box = StrokeCover::CoveredBox(cover.data(), 80, 60);
    int changed = 0;
    for (int py = 0; py < 60; ++py)
      for (int px = 0; px < 80; ++px) {
        if (layer.GetPixel(px, py) == paper.GetPixel(px, py)) continue;
        ++changed;
        EXPECT_TRUE(px >= box.x && px < box.xMax() && py >= box.y && py < box.yMax()) << px << "," << py;
        EXPECT_TRUE(px >= dirty.x && px < dirty.xMax() && py >= dirty.y && py < dirty.yMax()) << px << "," << py;
      }
    // Without a changed texel the checks in the loop would pass without testing anything.
    EXPECT_GT(changed, 0);
    EXPECT_GE(dirty.x, 0);
    EXPECT_GE(dirty.y, 0);
    EXPECT_LE(dirty.xMax(), 80);
    EXPECT_LE(dirty.yMax(), 60);
  }
}

TEST(StrokeCover, FillToolRadiusPaintsTheWholeRegion) {
  engine::Image picture(120, 90, painttest::kPaper);
  painttest::DrawRing(picture, 60, 45, 25, 29);
  Plumwick::OutlinePicture outline(picture, painttest::kTolerance);
  Plumwick::RegionFill fill(outline);
  const Plumwick::RegionMask& mask = fill.FillMask({60, 45});
  Plumwick::StrokeMaterial material;
  material.SetTexture("_MaskTex", &mask);
  material.SetTexture("_OutlineTex", &outline);
  material.SetColor("_Color", {0, 0.5f, 1, 1});
  material.SetFloat("_PlayMode", 1);
  engine::Image layer = picture;
  StrokeCover cover(layer, material);
  Vec2 press{60.5f, 45.5f};
  // The radius of 10800 is far beyond the canvas diagonal of 150, so the mask alone limits the
  // paint.
  RectInt dirty = cover.Line(press, press, 120.f * 90.f);
  engine::Color32 paint = engine::Color32::From({0, 0.5f, 1, 1});
  for (int y = 0; y < 90; ++y)
    for (int x = 0; x < 120; ++x) {
      // Region texels on the shaded fringe are left unchecked, since their colour may differ from
      // the plain paint.
      if (!mask.CheckPixel(x, y)) {
        ASSERT_EQ(layer.GetPixel(x, y), picture.GetPixel(x, y)) << x << "," << y;
      } else if (!outline.shaded().CheckPixel(x, y)) {
        ASSERT_EQ(layer.GetPixel(x, y), paint) << x << "," << y;
      }
    }
  // The dirty rectangle has to be cut to the region's bounds, not just to the stroke's box.
  EXPECT_EQ(dirty, mask.bounds());
}

}  // namespace
