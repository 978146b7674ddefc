/*
 * Checks the region fill and the outline picture it works on. Random pictures are filled by both
 * RegionFill and the plain queue fill, and ExpectSameMask compares the two results texel by texel;
 * small hand-made pictures then pin down a press on a line, the canvas edges and the colour
 * tolerance. FillMask hands back a reference to a mask that its next call rewrites, and the tests
 * lean on this.
 */
#include "paint/RegionFill.h"

#include <gtest/gtest.h>

#include <random>

#include "paint/QueueLinearFill.h"
#include "paint/PaintPictures.h"

namespace {

using engine::Vec2;
using Plumwick::OutlinePicture;
using Plumwick::RegionFill;
using Plumwick::RegionMask;

// Every texel of the mask against the oracle's flags, plus tight bounds and the count.
void ExpectSameMask(const RegionMask& mask, const std::vector<bool>& expected) {
  // Started inside out, so the first wanted texel sets all four limits.
  int minX = mask.width(), minY = mask.height(), maxX = -1, maxY = -1;
  size_t count = 0;
  for (int y = 0; y < mask.height(); ++y)
    for (int x = 0; x < mask.width(); ++x) {
      bool want = expected[x + static_cast<size_t>(y) * mask.width()];
      ASSERT_EQ(mask.CheckPixel(x, y), want) << "texel (" << x << ", " << y << ")";
      if (!want) continue;
      ++count;
      minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
  EXPECT_EQ(mask.Count(), count);
  // The limits are inclusive, so a single texel at (4, 2) gives {4, 2, 1, 1}; an empty mask must
  // report a default rectangle, not the inside-out limits.
  engine::RectInt tight = count ? engine::RectInt{minX, minY, maxX - minX + 1, maxY - minY + 1} : engine::RectInt{};
  EXPECT_EQ(mask.bounds(), tight);
}

struct PictureCase {
  int width, height;
  double density;
  int lines;
  uint32_t seed;
};

TEST(RegionFill, MatchesQueueLinearFillOnRandomPictures) {
  const PictureCase cases[] = {
      {1, 1, 0.0, 0, 1},     {1, 40, 0.2, 0, 2},   {40, 1, 0.2, 0, 3},    {7, 5, 0.3, 0, 4},
      {64, 64, 0.35, 0, 5},  {65, 33, 0.4, 0, 6},  {63, 70, 0.42, 0, 7},  {128, 96, 0.05, 30, 8},
      {200, 150, 0.0, 60, 9}, {257, 130, 0.3, 10, 10}, {129, 129, 0.45, 0, 11}, {300, 64, 0.01, 80, 12},
  };
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " seed " << c.seed);
    engine::Image picture = painttest::RandomPicture(c.width, c.height, c.density, c.lines, c.seed);
    OutlinePicture outline(picture, painttest::kTolerance);
    RegionFill fill(outline);
    painttest::QueueLinearFill oracle(picture, painttest::kTolerance);
    std::mt19937 rng(c.seed);
    std::uniform_real_distribution<float> u(0.f, 1.f);
    // Presses on the borders: (width, height) lies one past the last texel and has to be held
    // inside, and x = 0 or 0.5 falls in column 0, which a fill coming from the right leaves out.
    std::vector<Vec2> presses = {{0.f, 0.f}, {0.5f, c.height / 2.f}, {float(c.width), float(c.height)},
                                 {float(c.width) - 0.5f, 0.f}, {0.f, float(c.height)}};
    for (int i = 0; i < 12; ++i) presses.push_back({u(rng) * c.width, u(rng) * c.height});
    for (Vec2 press : presses) {
      SCOPED_TRACE(testing::Message() << "press (" << press.x << ", " << press.y << ")");
      ExpectSameMask(fill.FillMask(press), oracle.FillMask(press, press));
      // ASSERT_EQ in the helper returns from the helper alone, so the loops have to be left here.
      if (HasFatalFailure()) return;
    }
  }
}

TEST(RegionFill, PressOnOutlineGivesEmptyMask) {
  engine::Image picture(50, 40, painttest::kPaper);
  picture.SetPixel(20, 10, painttest::kLine);
  OutlinePicture outline(picture, painttest::kTolerance);
  RegionFill fill(outline);
  // Leaves a filled mask behind, which the press on texel (20, 10) must clear.
  fill.FillMask({3, 3});
  const RegionMask& mask = fill.FillMask({20.7f, 10.2f});
  EXPECT_TRUE(mask.empty());
  EXPECT_EQ(mask.Count(), 0u);
  EXPECT_FALSE(mask.CheckPixel(3, 3));
}

TEST(RegionFill, CanvasEdgesAndColumnZero) {
  engine::Image picture(130, 20, painttest::kPaper);
  OutlinePicture outline(picture, painttest::kTolerance);
  RegionFill fill(outline);
  const RegionMask& mask = fill.FillMask({60, 9});
  // Columns 1 to 129: a run coming from the right stops before column 0.
  EXPECT_EQ(mask.bounds(), (engine::RectInt{1, 0, 129, 20}));
  EXPECT_TRUE(mask.CheckPixel(129, 0));
  EXPECT_TRUE(mask.CheckPixel(129, 19));
  EXPECT_FALSE(mask.CheckPixel(0, 5));
  // Column 0 now holds the seed and joins the region; mask still refers to the fill's result,
  // which must count all 2600 texels.
  fill.FillMask({0.4f, 9});
  EXPECT_EQ(mask.Count(), 130u * 20u);
}

TEST(RegionFill, ToleranceLooksAtColourOnly) {
  struct Case {
    engine::Color32 texel;
    bool fillable;
  } cases[] = {
      {{99, 99, 99, 255}, false}, {{100, 0, 0, 0}, true},  {{0, 100, 0, 255}, true},
      {{0, 0, 100, 7}, true},     {{99, 99, 99, 0}, false}, {{0, 0, 0, 255}, false},
  };
  // One row, so i is both the flat index and the column, and the two lookups must agree.
  engine::Image picture(std::size(cases), 1);
  for (size_t i = 0; i < std::size(cases); ++i) picture.SetPixel(static_cast<int>(i), 0, cases[i].texel);
  OutlinePicture outline(picture, 100.f);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(outline.CheckPixel(i), cases[i].fillable) << "case " << i;
    EXPECT_EQ(outline.fillable().CheckPixel(static_cast<int>(i), 0), cases[i].fillable) << "case " << i;
  }
}

}  // namespace
